#include "platform/sim/sim_network.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace wrenfold::sim {
namespace {

namespace fs = std::filesystem;

// A rename where the Mac's disk shares this machine's volume, a copy where it does not.
bool moveFile(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (!error) return true;
  // Whatever holds the name goes first, so that a link there is replaced, not written through.
  fs::remove(to, error);
  fs::copy_file(from, to, error);
  if (error) return false;
  fs::remove(from, error);
  return true;
}

DownloadResult ontoMac(SimulatedMac& mac, DownloadResult result) {
  const fs::path hostFile = *result.filePath;
  const std::string macDirectory = mac.files().temporaryDirectory();
  const std::string macPath = macDirectory + "/" + hostFile.filename().string();
  const auto destination = mac.files().root().toHost(macPath, FinalLink::keep);
  if (destination && moveFile(hostFile, *destination)) {
    result.filePath = macPath;
    return result;
  }
  std::error_code ignored;
  fs::remove(hostFile, ignored);
  result.filePath.reset();
  result.error = "could not move the download into " + macDirectory;
  return result;
}

}  // namespace

SimNetwork::SimNetwork(std::shared_ptr<Network> transport, std::shared_ptr<SimulatedMac> mac)
    : transport_(std::move(transport)), mac_(std::move(mac)) {}

void SimNetwork::request(const std::string& url, std::function<void(HttpResponse)> completion) {
  transport_->request(url, std::move(completion));
}

void SimNetwork::download(const std::string& url, std::function<void(double fraction)> progress,
                          std::function<void(DownloadResult)> completion) {
  transport_->download(url, std::move(progress),
                       [mac = mac_, completion = std::move(completion)](DownloadResult result) {
                         if (result.filePath) result = ontoMac(*mac, std::move(result));
                         completion(std::move(result));
                       });
}

}  // namespace wrenfold::sim

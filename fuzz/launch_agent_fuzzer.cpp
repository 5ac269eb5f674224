// A launch agent's property list, XML or binary, as the provenance search reads it from the
// user's agents directory; and a list that was read is written so that it reads back the same.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/sim/files/property_list_codec.h"
#include "platform/sim/files/sim_file_system.h"
#include "system/launch_agents.h"

using namespace wrenfold;

namespace {

namespace fs = std::filesystem;

// Its file name holds no search token, so the search has to read the list.
constexpr const char* kAgentPath = "/Users/fuzz/Library/LaunchAgents/agent.plist";

// A Mac of its own per process, whose user has the one agent under test.
class AgentMac {
 public:
  AgentMac() : root_(makeRoot()), files_(root_, "fuzz") {
    files_.createDirectories("/Users/fuzz/Library/LaunchAgents");
  }
  ~AgentMac() {
    std::error_code error;
    fs::remove_all(root_, error);
  }

  sim::SimFileSystem& files() { return files_; }

  // Written in place rather than atomically: the search only reads, and syncing every input to
  // the disk would slow the run down a hundredfold.
  void holdAgent(std::string_view bytes) {
    std::ofstream(*files_.root().toHost(kAgentPath), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  static fs::path makeRoot() {
    std::string pattern = (fs::temp_directory_path() / "wrenfold-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::abort();
    }
    return pattern;
  }

  fs::path root_;
  sim::SimFileSystem files_;
};

// Compared through XML, which keeps dates to the second: libplist truncates the microseconds of
// binary dates, so one can come back a microsecond short.
void expectBinaryRoundTrip(std::string_view bytes) {
  const auto list = sim::decodePropertyList(bytes);
  const auto encoded = list ? sim::encodePropertyListBinary(*list) : std::nullopt;
  if (!encoded) {
    return;
  }
  const auto reread = sim::decodePropertyList(*encoded);
  fuzz::expect(reread && sim::encodePropertyListXml(*reread) == sim::encodePropertyListXml(*list),
               "a read property list is written so that it reads back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static AgentMac mac;
  const std::string_view bytes = fuzz::asText(data, size);
  mac.holdAgent(bytes);
  const MenuBarItemFields item{
      .id = "com.example.fuzzed", .bundleId = "com.example.fuzzed", .appName = "Fuzzed"};
  findMatchingLaunchAgents(mac.files(), item, "/Applications/Fuzzed.app");
  expectBinaryRoundTrip(bytes);
  return 0;
}

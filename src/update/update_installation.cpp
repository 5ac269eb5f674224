#include <algorithm>

#include "base/ascii_case.h"
#include "base/mac_paths.h"
#include "model/url_text.h"
#include "update/relaunch_script.h"
#include "update/sha256.h"
#include "update/update_checker.h"

namespace wrenfold {
namespace {

constexpr char kDittoPath[] = "/usr/bin/ditto";
constexpr char kOpenedDownload[] = "Opened download in browser.";
constexpr char kOpenedDownloadPage[] = "Opened download page in browser.";
constexpr char kOpenedInstallerDownload[] = "Opened installer download in browser.";

bool isInstallableTarget(const std::string& target) {
  return target.find(".zip") != std::string::npos || target.find("platform=") != std::string::npos;
}

}  // namespace

// What one installation needs from the moment it starts, whatever a check changes meanwhile.
struct UpdateChecker::Installation {
  std::string target;
  std::optional<std::string> sha256;
  std::string bundlePath;
};

void UpdateChecker::downloadAndInstallUpdate() {
  if (installingUpdate_) return;
  const std::string target =
      updateDownloadURL_.empty() ? endpoints_.downloadsPageURL() : updateDownloadURL_;
  if (!isWebURL(target)) return;
  const auto bundlePath = runningBundlePath();
  if (!bundlePath || !isInstallableTarget(target)) {
    platform_.workspace->openURL(target);
    return;
  }
  {
    ChangeScope scope(notifier_);
    notifier_.assign(installingUpdate_, true, UpdateField::installingUpdate);
    notifier_.assign(updateStatusText_, "Downloading " + productName_ + " update...",
                     UpdateField::updateStatusText);
  }
  Installation installation{
      target, updateDownloadURL_.empty() ? std::nullopt : updateArchiveSHA256_, *bundlePath};
  platform_.network->download(
      target, {},
      [weak = weak_from_this(), installation = std::move(installation)](DownloadResult result) {
        if (const auto self = weak.lock()) self->installDownloadedArchive(installation, result);
      });
}

void UpdateChecker::installDownloadedArchive(const Installation& installation,
                                             const DownloadResult& result) {
  const std::string& target = installation.target;
  if (!result.error.empty() || result.statusCode == 0 || !result.filePath) {
    fallBackToBrowser(target, kOpenedDownload);
    return;
  }
  if (result.statusCode != 200) {
    const std::string page = endpoints_.productPageURL();
    fallBackToBrowser(isWebURL(page) ? page : target, kOpenedDownloadPage);
    return;
  }
  if (installation.sha256 && !archiveMatches(*result.filePath, *installation.sha256)) {
    fallBackToBrowser(target, kOpenedDownload);
    return;
  }
  const auto directory = unpackArchive(*result.filePath);
  if (!directory) {
    fallBackToBrowser(target, kOpenedDownload);
    return;
  }
  const auto application = applicationIn(*directory);
  if (!application) {
    fallBackToBrowser(target, kOpenedInstallerDownload);
    return;
  }
  relaunchInto(installation, *application);
}

bool UpdateChecker::archiveMatches(const std::string& archivePath,
                                   const std::string& sha256) const {
  const auto bytes = platform_.files->readFile(archivePath);
  return bytes && sha256Hex(*bytes) == asciiLowercased(sha256);
}

std::optional<std::string> UpdateChecker::unpackArchive(const std::string& archivePath) {
  const auto seconds = static_cast<long long>(platform_.clock->now().count());
  const std::string directory = platform_.files->temporaryDirectory() + "/TernUpdate-" +
                                productId_ + "-" + std::to_string(seconds);
  // A fresh directory only: what an earlier attempt left there must not pass for this release.
  if (platform_.files->fileExists(directory) || !platform_.files->createDirectories(directory)) {
    return std::nullopt;
  }
  // The tool's exit status says nothing the listing does not.
  if (!platform_.tools->runAndWait(kDittoPath, {"-x", "-k", archivePath, directory})) {
    return std::nullopt;
  }
  return directory;
}

std::optional<std::string> UpdateChecker::applicationIn(const std::string& directory) {
  auto entries = platform_.files->contentsOfDirectory(directory);
  if (!entries) return std::nullopt;
  // The listing comes in no particular order; sorting makes "the first" the same every time.
  std::ranges::sort(*entries);
  for (const std::string& entry : *entries) {
    // A link would have the relaunch copy whatever it points at, anywhere on the Mac.
    if (asciiLowercased(pathExtension(lastPathComponent(entry))) == "app" &&
        !platform_.files->isSymbolicLink(entry) && platform_.files->isDirectory(entry)) {
      return entry;
    }
  }
  return std::nullopt;
}

void UpdateChecker::relaunchInto(const Installation& installation, const std::string& application) {
  notifier_.assign(updateStatusText_,
                   "Installing v" + availableVersion_.value_or("latest") + " & relaunching...",
                   UpdateField::updateStatusText);
  const std::int32_t pid = platform_.workspace->currentProcessIdentifier();
  if (!platform_.tools->launch(kShellPath,
                               relaunchShellArguments(pid, installation.bundlePath, application))) {
    fallBackToBrowser(installation.target, kOpenedDownload);
    return;
  }
  if (settings_.terminateApplication) settings_.terminateApplication();
}

void UpdateChecker::fallBackToBrowser(const std::string& url, std::string message) {
  platform_.workspace->openURL(url);
  ChangeScope scope(notifier_);
  notifier_.assign(installingUpdate_, false, UpdateField::installingUpdate);
  notifier_.assign(updateStatusText_, std::move(message), UpdateField::updateStatusText);
}

}  // namespace wrenfold

#include "update/update_checker.h"

#include "base/ascii_case.h"
#include "base/mac_paths.h"
#include "update/version_comparison.h"

namespace wrenfold {
namespace {

constexpr char kSimulatedNotes[] =
    "This simulated release shows how a new version of Wrenfold is announced.";

}  // namespace

std::shared_ptr<UpdateChecker> UpdateChecker::create(Platform platform, UpdateSettings settings) {
  auto checker = createWithoutAutomaticChecks(std::move(platform), std::move(settings));
  checker->startAutomaticUpdateChecks();
  return checker;
}

std::shared_ptr<UpdateChecker> UpdateChecker::createWithoutAutomaticChecks(
    Platform platform, UpdateSettings settings) {
  return std::make_shared<UpdateChecker>(ConstructionKey{}, std::move(platform),
                                         std::move(settings));
}

UpdateChecker::UpdateChecker(ConstructionKey, Platform platform, UpdateSettings settings)
    : platform_(std::move(platform)),
      settings_(std::move(settings)),
      endpoints_(updateBaseURLOrDefault(settings_.baseURL), productId_),
      currentVersion_(resolveCurrentVersion(settings_.currentVersion)) {}

std::optional<std::string> UpdateChecker::ownBundleLocation() const {
  const auto running =
      platform_.workspace->runningApplication(platform_.workspace->currentProcessIdentifier());
  return running ? running->bundlePath : std::nullopt;
}

std::string UpdateChecker::resolveCurrentVersion(const std::optional<std::string>& given) const {
  if (given && !given->empty()) return *given;
  const auto bundle = ownBundleLocation();
  const auto info =
      bundle ? platform_.files->readPropertyListDictionary(*bundle + "/Contents/Info.plist")
             : std::nullopt;
  if (!info) return kDefaultCurrentVersion;
  const auto found = info->find("CFBundleShortVersionString");
  const std::string* version = found != info->end() ? found->second.asString() : nullptr;
  return version && !version->empty() ? *version : kDefaultCurrentVersion;
}

std::optional<std::string> UpdateChecker::runningBundlePath() const {
  std::optional<std::string> path = ownBundleLocation();
  if (!path || !path->starts_with('/')) return std::nullopt;
  while (path->size() > 1 && path->ends_with('/')) path->pop_back();
  if (asciiLowercased(pathExtension(lastPathComponent(*path))) != "app") return std::nullopt;
  return path;
}

void UpdateChecker::startAutomaticUpdateChecks() {
  if (settings_.simulateOutOfDate) {
    applySimulatedRelease();
    return;
  }
  platform_.mainQueue->post([weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->checkForUpdates(true);
  });
  const std::uint64_t generation = nextTimerGeneration_++;
  updateTimerGeneration_ = generation;
  armUpdateTimer(generation);
}

void UpdateChecker::armUpdateTimer(std::uint64_t generation) {
  platform_.mainQueue->after(Seconds{kUpdateCheckInterval}, [weak = weak_from_this(), generation] {
    const auto self = weak.lock();
    if (!self || self->updateTimerGeneration_ != generation) return;
    self->armUpdateTimer(generation);
    self->checkForUpdates(true);
  });
}

void UpdateChecker::applySimulatedRelease() {
  ChangeScope scope(notifier_);
  notifier_.assign(isOutOfDate_, true, UpdateField::isOutOfDate);
  notifier_.assign(availableVersion_, std::optional<std::string>(kSimulatedAvailableVersion),
                   UpdateField::availableVersion);
  notifier_.assign(updateNotes_, std::string(kSimulatedNotes), UpdateField::updateNotes);
  notifier_.assign(updateDownloadURL_, endpoints_.downloadEndpointURL(),
                   UpdateField::updateDownloadURL);
  updateArchiveSHA256_.reset();
  notifier_.assign(
      updateStatusText_,
      "Out of date (v" + currentVersion_ + " -> v" + kSimulatedAvailableVersion + " available)",
      UpdateField::updateStatusText);
}

void UpdateChecker::applyRemoteReleaseInfo(const ReleaseInfo& release) {
  ChangeScope scope(notifier_);
  const std::string version = trimmedVersion(release.version);
  if (!isVersionNewer(version, currentVersion_)) {
    notifier_.assign(isOutOfDate_, false, UpdateField::isOutOfDate);
    notifier_.assign(availableVersion_, std::optional<std::string>(),
                     UpdateField::availableVersion);
    notifier_.assign(updateStatusText_, "Up to date (v" + currentVersion_ + ")",
                     UpdateField::updateStatusText);
    return;
  }
  notifier_.assign(isOutOfDate_, true, UpdateField::isOutOfDate);
  notifier_.assign(availableVersion_, std::optional<std::string>(version),
                   UpdateField::availableVersion);
  notifier_.assign(updateNotes_, release.notes, UpdateField::updateNotes);
  notifier_.assign(updateDownloadURL_, release.downloadURL, UpdateField::updateDownloadURL);
  updateArchiveSHA256_ = release.sha256;
  notifier_.assign(updateStatusText_,
                   "Out of date: v" + version + " available (you have v" + currentVersion_ + ")",
                   UpdateField::updateStatusText);
}

void UpdateChecker::openWhatsNew() { platform_.workspace->openURL(endpoints_.downloadsPageURL()); }

}  // namespace wrenfold

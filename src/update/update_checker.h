#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "update/update_changes.h"
#include "update/update_endpoints.h"
#include "update/update_settings.h"
#include "update/versions_manifest.h"

namespace wrenfold {

inline constexpr char kDefaultCurrentVersion[] = "0.9.0";
inline constexpr char kSimulatedAvailableVersion[] = "0.9.9";
inline constexpr double kUpdateCheckInterval = 21600.0;  // six hours

// Learns of newer releases from the maker's manifest and installs them in place. One object on
// the main thread; its requests complete there too, so a check never blocks it (only unpacking
// a downloaded release waits for its tool). Observers hear once per step which observable
// fields it changed. Every completion and timer holds the checker weakly: once it is gone,
// nothing of it runs.
class UpdateChecker : public std::enable_shared_from_this<UpdateChecker> {
  struct ConstructionKey {};

 public:
  using Observer = ChangeNotifier<UpdateField>::Observer;
  using ObserverId = ChangeNotifier<UpdateField>::ObserverId;

  // As the studio makes it: construction ends with startAutomaticUpdateChecks.
  static std::shared_ptr<UpdateChecker> create(Platform platform, UpdateSettings settings);
  // For a single check on demand: no automatic check and no timer.
  static std::shared_ptr<UpdateChecker> createWithoutAutomaticChecks(Platform platform,
                                                                     UpdateSettings settings);
  UpdateChecker(ConstructionKey, Platform platform, UpdateSettings settings);

  ObserverId subscribe(Observer observer) { return notifier_.subscribe(std::move(observer)); }
  void unsubscribe(ObserverId id) { notifier_.unsubscribe(id); }

  const std::string& productId() const { return productId_; }
  const std::string& productName() const { return productName_; }
  const std::string& currentVersion() const { return currentVersion_; }
  // Whether the last check read a release from the maker's host, so that what it says about
  // being up to date is known.
  bool lastCheckReachedARelease() const { return lastCheckReachedARelease_; }
  const UpdateEndpoints& endpoints() const { return endpoints_; }

  // Observable fields.
  bool isOutOfDate() const { return isOutOfDate_; }
  const std::optional<std::string>& availableVersion() const { return availableVersion_; }
  const std::string& updateNotes() const { return updateNotes_; }
  const std::string& updateDownloadURL() const { return updateDownloadURL_; }
  bool checkingForUpdates() const { return checksRunning_ > 0; }
  bool installingUpdate() const { return installingUpdate_; }
  const std::string& updateStatusText() const { return updateStatusText_; }

  // The digest the download at updateDownloadURL must have, when the manifest gave one.
  const std::optional<std::string>& updateArchiveSHA256() const { return updateArchiveSHA256_; }
  bool hasUpdateTimer() const { return updateTimerGeneration_.has_value(); }

  // The simulation switch, or a check at once and then every six hours.
  void startAutomaticUpdateChecks();
  // Tries the manifest locations in order; `finished` runs on the main queue once the outcome
  // is in the fields. A check the user asked for (not silent) reports what it did in
  // updateStatusText; an automatic one changes it only when it learns something. Under the
  // simulation switch no request is made: the simulated release is shown again.
  void checkForUpdates(bool silent, std::function<void()> finished = {});
  void applyRemoteReleaseInfo(const ReleaseInfo& release);

  // Downloads the newer release, unpacks it, hands the replacement of the running bundle to a
  // shell script and asks the application to quit; whatever cannot be done in place ends in
  // the web browser instead. Does nothing while an installation runs.
  void downloadAndInstallUpdate();
  // The "What's New" page: the product page at its downloads, in the browser.
  void openWhatsNew();

 private:
  // Collects the changes of one step and tells the observers once when it ends.
  using ChangeScope = ChangeNotifier<UpdateField>::Scope;

  // Where the running program's bundle is, as the workspace knows it.
  std::optional<std::string> ownBundleLocation() const;
  std::string resolveCurrentVersion(const std::optional<std::string>& given) const;
  // The running program's bundle, when it is an application bundle ("….app").
  std::optional<std::string> runningBundlePath() const;

  void applySimulatedRelease();
  void armUpdateTimer(std::uint64_t generation);
  void requestManifest(std::size_t location, bool silent, std::function<void()> finished);
  void finishCheck(const std::optional<ReleaseInfo>& release, bool silent,
                   std::function<void()> finished);
  std::optional<ReleaseInfo> releaseFromResponse(const HttpResponse& response) const;

  struct Installation;
  void installDownloadedArchive(const Installation& installation, const DownloadResult& result);
  bool archiveMatches(const std::string& archivePath, const std::string& sha256) const;
  // The fresh directory the archive was unpacked into; absent when it could not be made or the
  // unpacking tool could not be started.
  std::optional<std::string> unpackArchive(const std::string& archivePath);
  // The first application bundle at the top of `directory`.
  std::optional<std::string> applicationIn(const std::string& directory);
  void relaunchInto(const Installation& installation, const std::string& application);
  void fallBackToBrowser(const std::string& url, std::string message);

  Platform platform_;
  UpdateSettings settings_;
  std::string productId_ = "wrenfold";
  std::string productName_ = "Wrenfold";
  UpdateEndpoints endpoints_;
  std::string currentVersion_;
  bool lastCheckReachedARelease_ = false;

  bool isOutOfDate_ = false;
  std::optional<std::string> availableVersion_;
  std::string updateNotes_;
  std::string updateDownloadURL_;
  std::optional<std::string> updateArchiveSHA256_;
  int checksRunning_ = 0;
  bool installingUpdate_ = false;
  std::string updateStatusText_;

  // The timer in force; a firing of an earlier one finds another generation here and stops.
  std::optional<std::uint64_t> updateTimerGeneration_;
  std::uint64_t nextTimerGeneration_ = 1;

  ChangeNotifier<UpdateField> notifier_;
};

}  // namespace wrenfold

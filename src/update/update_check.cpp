#include "update/update_checker.h"
#include "update/version_comparison.h"

namespace wrenfold {

void UpdateChecker::checkForUpdates(bool silent, std::function<void()> finished) {
  if (settings_.simulateOutOfDate) {
    lastCheckReachedARelease_ = true;
    applySimulatedRelease();
    if (finished) platform_.mainQueue->post(std::move(finished));
    return;
  }
  {
    ChangeScope scope(notifier_);
    if (checksRunning_++ == 0) notifier_.changed(UpdateField::checkingForUpdates);
    if (!silent) {
      notifier_.assign(updateStatusText_, "Checking for " + productName_ + " updates...",
                       UpdateField::updateStatusText);
    }
  }
  requestManifest(0, silent, std::move(finished));
}

void UpdateChecker::requestManifest(std::size_t location, bool silent,
                                    std::function<void()> finished) {
  const auto locations = endpoints_.manifestURLs();
  if (location >= locations.size()) {
    finishCheck(std::nullopt, silent, std::move(finished));
    return;
  }
  platform_.network->request(locations[location],
                             [weak = weak_from_this(), location, silent,
                              finished = std::move(finished)](HttpResponse response) mutable {
                               const auto self = weak.lock();
                               if (!self) return;
                               if (auto release = self->releaseFromResponse(response)) {
                                 self->finishCheck(release, silent, std::move(finished));
                               } else {
                                 self->requestManifest(location + 1, silent, std::move(finished));
                               }
                             });
}

std::optional<ReleaseInfo> UpdateChecker::releaseFromResponse(const HttpResponse& response) const {
  if (!response.error.empty() || response.statusCode != 200) return std::nullopt;
  auto manifest = decodeVersionsManifest(response.body);
  if (!manifest) return std::nullopt;
  const auto entry = manifest->products.find(productId_);
  if (entry == manifest->products.end() || !isReleaseVersion(entry->second.version)) {
    return std::nullopt;
  }
  return std::move(entry->second);
}

void UpdateChecker::finishCheck(const std::optional<ReleaseInfo>& release, bool silent,
                                std::function<void()> finished) {
  {
    ChangeScope scope(notifier_);
    lastCheckReachedARelease_ = release.has_value();
    if (release) {
      applyRemoteReleaseInfo(*release);
    } else if (!silent) {
      // Reaching no manifest says nothing about newer releases, so it is not reported as
      // being up to date.
      notifier_.assign(updateStatusText_,
                       "Could not check for updates (you have v" + currentVersion_ + ")",
                       UpdateField::updateStatusText);
    }
    if (--checksRunning_ == 0) notifier_.changed(UpdateField::checkingForUpdates);
  }
  if (finished) finished();
}

}  // namespace wrenfold

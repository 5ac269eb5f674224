#include <string>
#include <utility>

#include "capture/addable_candidates.h"
#include "capture/menu_bar_scan.h"
#include "platform/file_url.h"
#include "store/wrenfold_store.h"
#include "system/control_center.h"

namespace wrenfold {

void WrenfoldStore::scheduleStartupScans() {
  // Two passes: the first fills the studio as soon as the launch is done, the second catches the
  // items of applications that were still starting when this program did.
  afterDelay(0, [](WrenfoldStore& store) {
    store.scanMenuBar(true);
    store.refreshAddableCandidates();
  });
  afterDelay(0.55, [](WrenfoldStore& store) {
    store.scanMenuBar(true);
    store.refreshAddableCandidates();
    store.applier_.enforceHiddenItems();
  });
}

void WrenfoldStore::afterDelay(double seconds, std::function<void(WrenfoldStore&)> work) {
  std::weak_ptr<WrenfoldStore> weakStore = weak_from_this();
  platform_.mainQueue->after(Seconds(seconds), [weakStore, work = std::move(work)] {
    if (auto store = weakStore.lock()) work(*store);
  });
}

void WrenfoldStore::rescanSoon(double seconds) {
  afterDelay(seconds, [](WrenfoldStore& store) {
    store.scanMenuBar(true);
    store.refreshAddableCandidates();
  });
}

void WrenfoldStore::scanMenuBar(bool forceRefreshSnapshots) {
  ChangeScope scope(*this);
  ScanContext context{platform_,          iconCache_,         snapshotCache_,
                      windowIdentityMap_, config_.hiddenKeys, pictures_};
  ScanOutcome outcome = scanLiveMenuBar(context, forceRefreshSnapshots);
  assign(axTrusted_, outcome.axTrusted, StoreField::axTrusted);
  assign(screenWidth_, outcome.screenWidth, StoreField::screenWidth);
  menuBarGeometry_ = outcome.geometry;
  if (outcome.spacer) {
    spacerWindowID_ = outcome.spacer->windowID;
    spacerWindowX_ = outcome.spacer->x;
    spacerWindowWidth_ = outcome.spacer->width;
  }
  if (outcome.identityMapShouldBeSaved) saveWindowIdentityMap();
  publishScannedItems(std::move(outcome.records));
}

void WrenfoldStore::recaptureMenuBar() {
  ChangeScope scope(*this);
  scanMenuBar(true);
  refreshAddableCandidates();
  announce("Captured live menu bar (" + std::to_string(items_.size()) + " items)");
}

void WrenfoldStore::refreshAddableCandidates() {
  ChangeScope scope(*this);
  assign(addableCandidates_, buildAddableCandidates(items_, *platform_.files),
         StoreField::addableCandidates);
}

void WrenfoldStore::launchOrAddCandidate(const AddableMenuBarCandidate& candidate) {
  ChangeScope scope(*this);
  if (candidate.appPath) {
    platform_.workspace->openURL(fileURL(*candidate.appPath));
    announce("Launched " + candidate.title);
    rescanSoon(1.2);
    return;
  }
  if (candidate.controlCenterKey) {
    setControlCenterModuleVisible(*candidate.controlCenterKey, !candidate.isCurrentlyActive);
  }
}

void WrenfoldStore::setControlCenterModuleVisible(const std::string& moduleKey, bool visible) {
  ChangeScope scope(*this);
  writeControlCenterModuleVisibility(*platform_.tools, moduleKey, visible);
  announce(std::string(visible ? "Added" : "Removed") + " '" + moduleKey +
           "' in macOS Control Center menu bar");
  rescanSoon(1.2);
}

}  // namespace wrenfold

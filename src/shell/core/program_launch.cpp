#include "shell/core/program_launch.h"

#include "system/own_status_items.h"
#include "system/spacer_place.h"

namespace wrenfold {

LaunchedProgram launchProgram(const Platform& platform,
                              std::function<void(MouseButton)> statusItemClicked,
                              ScanPictures pictures) {
  platform.workspace->setActivationPolicy(ActivationPolicy::accessory);
  writeLaunchPositions(*platform.preferences);
  LaunchedProgram program;
  program.statusItem = createOwnStatusItem(*platform.statusBar, std::move(statusItemClicked));
  keepStoredSpacerPositionWithinReach(platform);
  platform.preferences->synchronize();
  std::shared_ptr<StatusItem> spacer = createSpacer(*platform.statusBar);
  program.store = WrenfoldStore::create(platform, pictures);
  program.store->adoptSpacerStatusItem(std::move(spacer));
  return program;
}

void scheduleRescan(const Platform& platform, const std::shared_ptr<WrenfoldStore>& store) {
  platform.mainQueue->post([weakStore = std::weak_ptr<WrenfoldStore>(store)] {
    if (auto live = weakStore.lock()) {
      live->scanMenuBar(false);
      live->refreshAddableCandidates();
    }
  });
}

}  // namespace wrenfold

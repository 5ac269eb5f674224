#include "app/program_launch.h"

#include "capture/wrenfold_menu_bar_image.h"
#include "system/spacer_place.h"

namespace wrenfold {
namespace {

constexpr char kOwnItemPositionKey[] = "NSStatusItem Preferred Position WrenfoldStatusItem";
constexpr char kFirstItemPositionKey[] = "NSStatusItem Preferred Position Item-0";
constexpr double kVariableLength = -1;

void writeLaunchPositions(Preferences& preferences) {
  // The own item returns next to Control Center at every launch; the spacer keeps whatever
  // place the last apply gave it, as long as that place is still within reach.
  preferences.setDouble(kOwnItemPositionKey, 75.0);
  preferences.setDouble(kFirstItemPositionKey, 75.0);
}

std::shared_ptr<StatusItem> createOwnStatusItem(StatusBar& statusBar,
                                                std::function<void(MouseButton)> clicked) {
  std::shared_ptr<StatusItem> item = statusBar.createStatusItem(kVariableLength);
  item->setAutosaveName("WrenfoldStatusItem");
  item->setVisible(true);
  item->setButtonImage(*cachedWrenfoldMenuBarImage());
  item->setButtonTitle("");
  item->setButtonToolTip(kStatusItemToolTip);
  item->setButtonAction(std::move(clicked));
  return item;
}

std::shared_ptr<StatusItem> createSpacer(StatusBar& statusBar) {
  std::shared_ptr<StatusItem> spacer = statusBar.createStatusItem(18.0);
  spacer->setAutosaveName("WrenfoldHiddenSpacerItem");
  spacer->setVisible(true);
  spacer->setButtonTitle("");
  spacer->setButtonImage(std::nullopt);
  spacer->setButtonAlpha(0.0);
  spacer->setButtonEnabled(false);
  return spacer;
}

}  // namespace

LaunchedProgram launchProgram(const Platform& platform,
                              std::function<void(MouseButton)> statusItemClicked) {
  platform.workspace->setActivationPolicy(ActivationPolicy::accessory);
  writeLaunchPositions(*platform.preferences);
  LaunchedProgram program;
  program.statusItem = createOwnStatusItem(*platform.statusBar, std::move(statusItemClicked));
  keepStoredSpacerPositionWithinReach(platform);
  platform.preferences->synchronize();
  std::shared_ptr<StatusItem> spacer = createSpacer(*platform.statusBar);
  program.store = WrenfoldStore::create(platform);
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

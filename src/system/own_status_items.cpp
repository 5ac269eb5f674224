#include "system/own_status_items.h"

#include "capture/wrenfold_menu_bar_image.h"

namespace wrenfold {
namespace {

constexpr char kFirstItemPositionKey[] = "NSStatusItem Preferred Position Item-0";
constexpr double kVariableLength = -1;
constexpr double kOwnItemLaunchPosition = 75.0;

}  // namespace

void writeLaunchPositions(Preferences& preferences) {
  preferences.setDouble(std::string(kOwnItemPositionKey), kOwnItemLaunchPosition);
  preferences.setDouble(kFirstItemPositionKey, kOwnItemLaunchPosition);
}

std::shared_ptr<StatusItem> createOwnStatusItem(StatusBar& statusBar,
                                                std::function<void(MouseButton)> clicked) {
  std::shared_ptr<StatusItem> item = statusBar.createStatusItem(kVariableLength);
  item->setAutosaveName(std::string(kOwnItemAutosaveName));
  item->setVisible(true);
  item->setButtonImage(*cachedWrenfoldMenuBarImage());
  item->setButtonTitle("");
  item->setButtonToolTip(kStatusItemToolTip);
  item->setButtonAction(std::move(clicked));
  return item;
}

std::shared_ptr<StatusItem> createSpacer(StatusBar& statusBar) {
  std::shared_ptr<StatusItem> spacer = statusBar.createStatusItem(kSpacerRestLength);
  spacer->setAutosaveName(std::string(kSpacerAutosaveName));
  spacer->setVisible(true);
  spacer->setButtonTitle("");
  spacer->setButtonImage(std::nullopt);
  spacer->setButtonAlpha(0.0);
  spacer->setButtonEnabled(false);
  return spacer;
}

}  // namespace wrenfold

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/item_labels.h"
#include "store/hidden_rules.h"
#include "store/menu_bar_sync_check.h"
#include "store/wrenfold_store.h"
#include "system/menu_bar_arranger.h"

namespace wrenfold {
namespace {

constexpr double kSpacerRestLength = 18.0;
constexpr double kSpacerHidingLength = 10000.0;
constexpr char kSpacerPositionKey[] = "NSStatusItem Preferred Position WrenfoldHiddenSpacerItem";

MovableTargetSpec movableTarget(const MenuBarItemRecord& item) {
  return MovableTargetSpec{item->id,        displayLabel(item), item->windowID,
                           item->axElement, item->width,        item->height};
}

ArrangementRequest arrangementRequest(ItemListView onBarRightToLeft,
                                      const std::vector<MenuBarItemRecord>& hiddenFromBar,
                                      const std::vector<MenuBarItemRecord>& items,
                                      bool onlySyncSpacerBoundary) {
  ArrangementRequest request;
  request.onlySyncSpacerBoundary = onlySyncSpacerBoundary;
  for (const MenuBarItemRecord& item : onBarRightToLeft) {
    if (isFixedRightSystemItem(item.fields()) || item->isBehindNotchOrOffscreen) continue;
    request.visibleTargets.push_back(movableTarget(item));
  }
  for (const MenuBarItemRecord& item : hiddenFromBar) {
    if (!isFixedRightSystemItem(item.fields()))
      request.hiddenTargets.push_back(movableTarget(item));
  }
  for (const MenuBarItemRecord& item : items) {
    if (isFixedRightSystemItem(item.fields()) && item->windowID != 0) {
      request.anchorWindowIDs.push_back(item->windowID);
    }
  }
  return request;
}

}  // namespace

void WrenfoldStore::applyTargetPresentationToSystemMenuBar(bool onlySyncSpacerBoundary) {
  if (isReordering_) return;
  ChangeScope scope(*this);
  persistActivePresetCustomization();
  if (!platform_.accessibility->isProcessTrusted()) {
    updateSpacerLengthForHiddenItems(std::nullopt);
    promptAccessibility();
    assign(statusMessage_,
           std::string("Saved preset layout! Grant Accessibility permission to physically "
                       "reorder macOS Menu Bar icons."),
           StoreField::statusMessage);
    return;
  }
  assign(isReordering_, true, StoreField::isReordering);
  const std::string presetName = activePreset().name;
  if (!onlySyncSpacerBoundary) {
    assign(statusMessage_, "Applying & saving '" + presetName + "' to macOS Menu Bar...",
           StoreField::statusMessage);
  }
  ArrangementRequest request =
      arrangementRequest(onBarRightToLeftItems(), hiddenFromBar_, items_, onlySyncSpacerBoundary);
  if (spacerStatusItem_) {
    spacerStatusItem_->setVisible(true);
    spacerStatusItem_->setLength(kSpacerRestLength);
  }
  spacerWindowWidth_ = kSpacerRestLength;

  std::weak_ptr<WrenfoldStore> weakStore = weak_from_this();
  platform_.background->run([platform = platform_, request = std::move(request), weakStore,
                             presetName] {
    const ArrangementOutcome outcome = arrangeMenuBar(platform, request);
    platform.mainQueue->post([weakStore, outcome, presetName,
                              onlySync = request.onlySyncSpacerBoundary] {
      auto store = weakStore.lock();
      if (!store) return;
      store->updateSpacerLengthForHiddenItems(outcome.slotRightEdgeX);
      // The menu bar settles after the spacer grows; the rescan must see where items ended.
      store->afterDelay(0.18, [outcome, presetName, onlySync](WrenfoldStore& settled) {
        ChangeScope finish(settled);
        if (!onlySync) settled.assign(settled.modifiedItemIds_, {}, StoreField::modifiedItemIds);
        settled.scanMenuBar(false);
        settled.updateSpacerLengthForHiddenItems(outcome.slotRightEdgeX);
        settled.persistActivePresetCustomization();
        settled.refreshAddableCandidates();
        settled.assign(settled.isReordering_, false, StoreField::isReordering);
        const std::string hiddenCount = std::to_string(settled.hiddenFromBar_.size());
        std::string message = onlySync
                                  ? "Synced macOS Menu Bar: " + hiddenCount +
                                        " hidden item(s) pushed off-screen (saved " +
                                        std::to_string(settled.cachedSavedPixels_) + " pt)!"
                                  : "Applied & saved to preset '" + presetName +
                                        "': " + std::to_string(outcome.movedCount) +
                                        " icon(s) synced, " + hiddenCount + " hidden off-screen!";
        settled.assign(settled.statusMessage_, std::move(message), StoreField::statusMessage);
      });
    });
  });
}

void WrenfoldStore::updateSpacerLengthForHiddenItems(std::optional<double> knownSlotRightEdgeX) {
  if (!spacerStatusItem_) return;
  if (hiddenFromBar_.empty()) {
    spacerStatusItem_->setLength(kSpacerRestLength);
    spacerWindowWidth_ = kSpacerRestLength;
    return;
  }
  spacerStatusItem_->setVisible(true);
  if (knownSlotRightEdgeX) {
    auto screen = platform_.userInterface->mainScreen();
    const double screenWidth = screen ? screen->frame.width : 1920.0;
    platform_.preferences->setDouble(kSpacerPositionKey,
                                     std::max(screenWidth - *knownSlotRightEdgeX, 200.0));
  }
  if (std::abs(spacerStatusItem_->length() - kSpacerHidingLength) > 1.0) {
    spacerStatusItem_->setLength(kSpacerHidingLength);
  }
  spacerWindowWidth_ = kSpacerHidingLength;
}

void WrenfoldStore::enforceHiddenItemsOnStartupOrRescan() {
  ChangeScope scope(*this);
  if (hiddenFromBar_.empty()) {
    updateSpacerLengthForHiddenItems(std::nullopt);
    return;
  }
  if (isMenuBarOutOfStep(hiddenFromBar_, onBarRightToLeftItems(), spacerWindowX_) &&
      platform_.accessibility->isProcessTrusted()) {
    applyTargetPresentationToSystemMenuBar(true);
    return;
  }
  updateSpacerLengthForHiddenItems(std::nullopt);
  afterDelay(0.22, [](WrenfoldStore& store) { store.scanMenuBar(false); });
}

}  // namespace wrenfold

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/item_labels.h"
#include "store/arrangement_check.h"
#include "store/display_ordering.h"
#include "store/hidden_rules.h"
#include "store/menu_bar_sync_check.h"
#include "store/wrenfold_store.h"
#include "system/menu_bar_arranger.h"
#include "system/spacer_place.h"

namespace wrenfold {
namespace {

// The menu bar lays itself out again after the spacer changes; the rescan that follows must see
// where the items ended.
constexpr double kSettleAfterSpacerChange = 0.18;
constexpr double kRescanAfterSpacerChange = 0.22;
// Edges and lengths this close count as the same.
constexpr double kEdgeTolerance = 1.0;

MovableTargetSpec movableTarget(const MenuBarItemRecord& item) {
  return MovableTargetSpec{item->id,        displayLabel(item), item->windowID, item->pid,
                           item->axElement, item->width,        item->height};
}

// Items behind the notch are targets of a full apply too: events that name their windows reach
// them there. A boundary sync leaves them where they are.
ArrangementRequest arrangementRequest(const std::vector<MenuBarItemRecord>& shownInOrder,
                                      const std::vector<MenuBarItemRecord>& hiddenFromBar,
                                      const std::vector<MenuBarItemRecord>& items,
                                      bool onlySyncSpacerBoundary) {
  ArrangementRequest request;
  request.onlySyncSpacerBoundary = onlySyncSpacerBoundary;
  for (const MenuBarItemRecord& item : shownInOrder) {
    if (item->isBehindNotchOrOffscreen && (onlySyncSpacerBoundary || item->windowID == 0)) continue;
    request.visibleTargets.push_back(movableTarget(item));
  }
  for (const MenuBarItemRecord& item : hiddenFromBar) {
    if (!isFixedRightSystemItem(item.fields()))
      request.hiddenTargets.push_back(movableTarget(item));
  }
  for (const MenuBarItemRecord& item : items) {
    if (isFixedRightSystemItem(item.fields()) && item->windowID != 0) {
      request.anchors.push_back(movableTarget(item));
    }
  }
  return request;
}

ArrangementPlan arrangementPlan(const ArrangementRequest& request) {
  ArrangementPlan plan;
  plan.checkOrder = !request.onlySyncSpacerBoundary;
  for (const MovableTargetSpec& target : request.visibleTargets) {
    plan.visibleTargets.push_back(target.id);
  }
  for (const MovableTargetSpec& target : request.hiddenTargets) {
    plan.hiddenTargets.push_back(target.id);
  }
  return plan;
}

std::string missingServiceText(MissingService missing) {
  return missing == MissingService::windowList ? "the window list is not available"
                                               : "synthetic mouse events are not available";
}

}  // namespace

void WrenfoldStore::applyTargetPresentationToSystemMenuBar(bool onlySyncSpacerBoundary) {
  if (isReordering_) return;
  ChangeScope scope(*this);
  ++arrangementRuns_;
  lastArrangementReached_ = false;
  persistActivePresetCustomization();
  if (!platform_.accessibility->isProcessTrusted()) {
    itemActions_.promptAccessibility();
    // Granted at the prompt, the apply goes on; otherwise nothing can be moved yet.
    if (!platform_.accessibility->isProcessTrusted()) {
      updateSpacerLengthForHiddenItems(std::nullopt);
      announce(
          std::string("Saved preset layout! Grant Accessibility permission to physically "
                      "reorder macOS Menu Bar icons."));
      return;
    }
    assign(axTrusted_, true, StoreField::axTrusted);
  }
  assign(isReordering_, true, StoreField::isReordering);
  const std::string presetName = activePreset().name;
  if (!onlySyncSpacerBoundary) {
    announce("Applying & saving '" + presetName + "' to macOS Menu Bar...");
  }
  if (spacerStatusItem_) {
    spacerStatusItem_->setVisible(true);
    spacerStatusItem_->setLength(kSpacerRestLength);
    bringSpacerWithinReach();
  }
  spacerWindowWidth_ = kSpacerRestLength;
  // Read with the spacer at rest: items the long spacer pushed off the screen are back on it,
  // where the drags reach them, and only what still finds no room counts as out of reach.
  scanMenuBar(false);
  ArrangementRequest request =
      arrangementRequest(arrangementOrder(items_, config_.orderedKeys, hiddenItemIds_),
                         hiddenFromBar_, items_, onlySyncSpacerBoundary);
  ArrangementPlan plan = arrangementPlan(request);

  std::weak_ptr<WrenfoldStore> weakStore = weak_from_this();
  platform_.background->run([platform = platform_, request = std::move(request),
                             plan = std::move(plan), weakStore, presetName]() mutable {
    ArrangementOutcome outcome = arrangeMenuBar(platform, request);
    platform.mainQueue->post(
        [weakStore, outcome = std::move(outcome), plan = std::move(plan), presetName]() mutable {
          auto store = weakStore.lock();
          if (!store) return;
          store->updateSpacerLengthForHiddenItems(outcome.slotRightEdgeX);
          store->afterDelay(kSettleAfterSpacerChange,
                            [outcome = std::move(outcome), plan = std::move(plan),
                             presetName](WrenfoldStore& settled) {
                              settled.finishArrangement(plan, outcome, presetName);
                            });
        });
  });
}

// The spacer sorts only the items it stands among. Wherever it stands at rest that it cannot,
// the system puts it back where its preferred position says: immediately left of the program's
// own icon, a place read off that icon's live frame.
void WrenfoldStore::bringSpacerWithinReach() {
  const std::optional<SpacerFrame> spacer = queryLiveSpacerFrame(platform_);
  const std::optional<Rect> ownIcon = ownStatusItemFrame(platform_);
  if (!spacer || !ownIcon) return;
  const MenuBarGeometry geometry = readMenuBarGeometry(platform_);
  if (spacerEdgeWithinReach(spacer->frame.maxX(), geometry, *ownIcon)) return;
  // Pushed off at rest by the items right of it, it still stands left of every item shown: moving
  // it would cost a drag for each of them, and is worth it only to take a hidden item that shows.
  const bool hiddenItemShows = std::ranges::any_of(
      hiddenFromBar_, [&](const MenuBarItemRecord& item) { return geometry.showsAt(item->x); });
  if (spacer->frame.maxX() <= ownIcon->minX() + kEdgeTolerance && !hiddenItemShows) return;
  platform_.preferences->setDouble(std::string(kSpacerPositionKey),
                                   positionLeftOfOwnIcon(geometry, *ownIcon));
  spacerStatusItem_->setAutosaveName(spacerStatusItem_->autosaveName());
}

void WrenfoldStore::finishArrangement(const ArrangementPlan& plan,
                                      const ArrangementOutcome& outcome,
                                      const std::string& presetName) {
  ChangeScope finish(*this);
  const bool onlySync = !plan.checkOrder;
  scanMenuBar(false);
  updateSpacerLengthForHiddenItems(outcome.slotRightEdgeX);
  const std::unordered_set<std::string> ignored(outcome.ignoredDragIds.begin(),
                                                outcome.ignoredDragIds.end());
  const ArrangementCheck check = checkArrangement(items_, plan, menuBarGeometry_, ignored);
  const bool reached = outcome.missingService == MissingService::none && check.reached();
  // The user's moves that did not reach the bar stay unapplied, so the next scan keeps the order
  // asked for; the others are done.
  if (!onlySync) {
    std::unordered_set<std::string> stillToMove;
    for (const UnreachedItem& item : check.unreached) {
      if (modifiedItemIds_.contains(item.id)) stillToMove.insert(item.id);
    }
    assign(modifiedItemIds_, std::move(stillToMove), StoreField::modifiedItemIds);
  }
  persistActivePresetCustomization();
  refreshAddableCandidates();
  assign(isReordering_, false, StoreField::isReordering);
  lastArrangementReached_ = reached;
  announce(arrangementMessage(check, outcome, presetName, onlySync));
}

std::string WrenfoldStore::arrangementMessage(const ArrangementCheck& check,
                                              const ArrangementOutcome& outcome,
                                              const std::string& presetName, bool onlySync) const {
  if (outcome.missingService != MissingService::none) {
    return "Saved preset layout, but nothing was moved: " +
           missingServiceText(outcome.missingService);
  }
  const std::string hiddenCount = std::to_string(check.hiddenOffScreen);
  const std::string moved = std::to_string(outcome.movedCount);
  const std::string shortfall = check.reached() ? "" : " · " + describeUnreached(check.unreached);
  if (onlySync) {
    return (check.reached() ? "Synced macOS Menu Bar: " : "Synced macOS Menu Bar in part: ") +
           hiddenCount + " hidden item(s) pushed off-screen (saved " +
           std::to_string(savedWidthPoints_) + " pt)" + (check.reached() ? "!" : shortfall);
  }
  if (check.reached()) {
    return "Applied & saved to preset '" + presetName + "': " + moved + " icon(s) synced, " +
           hiddenCount + " hidden off-screen!" + describeWithoutRoom(check);
  }
  return "Applied preset '" + presetName + "' in part: " + moved + " icon(s) synced, " +
         hiddenCount + " hidden off-screen" + shortfall + describeWithoutRoom(check);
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
    platform_.preferences->setDouble(std::string(kSpacerPositionKey),
                                     menuBarGeometry_.screen.maxX() - *knownSlotRightEdgeX);
  }
  if (std::abs(spacerStatusItem_->length() - kSpacerHidingLength) > kEdgeTolerance) {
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
  if (isMenuBarOutOfStep(hiddenFromBar_, onBarRightToLeftItems(), spacerWindowX_,
                         menuBarGeometry_.leftLimit) &&
      platform_.accessibility->isProcessTrusted()) {
    applyTargetPresentationToSystemMenuBar(true);
    return;
  }
  updateSpacerLengthForHiddenItems(std::nullopt);
  afterDelay(kRescanAfterSpacerChange, [](WrenfoldStore& store) { store.scanMenuBar(false); });
}

}  // namespace wrenfold

#include "store/menu_bar_applier.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/item_labels.h"
#include "model/own_status_items.h"
#include "store/hidden_rules.h"
#include "store/menu_bar_sync_check.h"
#include "system/spacer_place.h"

namespace wrenfold {
namespace {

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

std::string arrangementMessage(const ArrangementCheck& check, const ArrangementOutcome& outcome,
                               const std::string& presetName, bool onlySync, int savedWidthPoints) {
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
           std::to_string(savedWidthPoints) + " pt)" + (check.reached() ? "!" : shortfall);
  }
  if (check.reached()) {
    return "Applied & saved to preset '" + presetName + "': " + moved + " icon(s) synced, " +
           hiddenCount + " hidden off-screen!" + describeWithoutRoom(check);
  }
  return "Applied preset '" + presetName + "' in part: " + moved + " icon(s) synced, " +
         hiddenCount + " hidden off-screen" + shortfall + describeWithoutRoom(check);
}

}  // namespace

MenuBarApplier::MenuBarApplier(Platform platform, ApplierHost& host)
    : platform_(std::move(platform)), host_(host) {}

void MenuBarApplier::apply(bool onlySyncSpacerBoundary) {
  if (applying_) return;
  revealing_ = false;
  host_.asOneOperation([&] {
    ++runs_;
    lastReached_ = false;
    host_.keepArrangement();
    if (!host_.ensureAccessibility()) {
      updateSpacerLength(host_.arrangement(), std::nullopt);
      host_.announce(
          std::string("Saved preset layout! Grant Accessibility permission to physically "
                      "reorder macOS Menu Bar icons."));
      return;
    }
    applying_ = true;
    host_.setReordering(true);
    const ArrangementState before = host_.arrangement();
    const std::string presetName = before.presetName;
    if (!onlySyncSpacerBoundary) {
      host_.announce("Applying & saving '" + presetName + "' to macOS Menu Bar...");
    }
    if (spacer_) {
      spacer_->setVisible(true);
      spacer_->setLength(kSpacerRestLength);
      bringSpacerWithinReach(before);
    }
    // Read with the spacer at rest: items the long spacer pushed off the screen are back on it,
    // where the drags reach them, and only what still finds no room counts as out of reach.
    host_.rescan();
    const ArrangementState state = host_.arrangement();
    ArrangementRequest request = arrangementRequest(
        host_.shownInArrangedOrder(), state.hiddenFromBar, state.items, onlySyncSpacerBoundary);
    ArrangementPlan plan = arrangementPlan(request);

    platform_.background->run([this, platform = platform_, request = std::move(request),
                               plan = std::move(plan), alive = std::weak_ptr<const bool>(alive_),
                               presetName]() mutable {
      ArrangementOutcome outcome = arrangeMenuBar(platform, request);
      platform.mainQueue->post([this, alive, outcome = std::move(outcome), plan = std::move(plan),
                                presetName]() mutable {
        if (alive.expired()) return;
        updateSpacerLength(host_.arrangement(), outcome.slotRightEdgeX);
        afterDelay(kSettleAfterSpacerChange,
                   [this, outcome = std::move(outcome), plan = std::move(plan), presetName] {
                     finish(plan, outcome, presetName);
                   });
      });
    });
  });
}

// The spacer sorts only the items it stands among. Wherever it stands at rest that it cannot,
// the system puts it back where its preferred position says: immediately left of the program's
// own icon, a place read off that icon's live frame.
void MenuBarApplier::bringSpacerWithinReach(const ArrangementState& state) {
  const std::optional<SpacerFrame> spacer = queryLiveSpacerFrame(platform_);
  const std::optional<Rect> ownIcon = ownStatusItemFrame(platform_);
  if (!spacer || !ownIcon) return;
  const MenuBarGeometry geometry = readMenuBarGeometry(platform_);
  if (spacerEdgeWithinReach(spacer->frame.maxX(), geometry, *ownIcon)) return;
  // Pushed off at rest by the items right of it, it still stands left of every item shown: moving
  // it would cost a drag for each of them, and is worth it only to take a hidden item that shows.
  const bool hiddenItemShows =
      std::ranges::any_of(state.hiddenFromBar,
                          [&](const MenuBarItemRecord& item) { return geometry.showsAt(item->x); });
  if (spacer->frame.maxX() <= ownIcon->minX() + kEdgeTolerance && !hiddenItemShows) return;
  platform_.preferences->setDouble(std::string(kSpacerPositionKey),
                                   positionLeftOfOwnIcon(geometry, *ownIcon));
  spacer_->setAutosaveName(spacer_->autosaveName());
}

void MenuBarApplier::finish(const ArrangementPlan& plan, const ArrangementOutcome& outcome,
                            const std::string& presetName) {
  host_.asOneOperation([&] {
    const bool onlySync = !plan.checkOrder;
    host_.rescan();
    const ArrangementState state = host_.arrangement();
    updateSpacerLength(state, outcome.slotRightEdgeX);
    const std::unordered_set<std::string> ignored(outcome.ignoredDragIds.begin(),
                                                  outcome.ignoredDragIds.end());
    const ArrangementCheck check = checkArrangement(state.items, plan, state.geometry, ignored);
    const bool reached = outcome.missingService == MissingService::none && check.reached();
    // The user's moves that did not reach the bar stay unapplied, so the next scan keeps the
    // order asked for; the others are done.
    if (!onlySync) {
      std::unordered_set<std::string> stillToMove;
      for (const UnreachedItem& item : check.unreached) {
        if (state.modifiedItemIds.contains(item.id)) stillToMove.insert(item.id);
      }
      host_.keepUnappliedMoves(std::move(stillToMove));
    }
    host_.keepArrangement();
    host_.refreshAddableCandidates();
    applying_ = false;
    host_.setReordering(false);
    lastReached_ = reached;
    host_.announce(arrangementMessage(check, outcome, presetName, onlySync,
                                      host_.arrangement().savedWidthPoints));
  });
}

void MenuBarApplier::updateSpacerLength(const ArrangementState& state,
                                        std::optional<double> slotRightEdgeX) {
  if (!spacer_) return;
  if (state.hiddenFromBar.empty()) {
    spacer_->setLength(kSpacerRestLength);
    return;
  }
  spacer_->setVisible(true);
  if (slotRightEdgeX) {
    platform_.preferences->setDouble(std::string(kSpacerPositionKey),
                                     state.geometry.screen.maxX() - *slotRightEdgeX);
  }
  if (std::abs(spacer_->length() - kSpacerHidingLength) > kEdgeTolerance) {
    spacer_->setLength(kSpacerHidingLength);
  }
}

void MenuBarApplier::enforceHiddenItems() {
  if (revealing_) return;
  host_.asOneOperation([&] {
    const ArrangementState state = host_.arrangement();
    if (state.hiddenFromBar.empty()) {
      updateSpacerLength(state, std::nullopt);
      return;
    }
    if (isMenuBarOutOfStep(state.hiddenFromBar, state.onBarRightToLeft, state.spacerWindowX,
                           state.geometry.leftLimit) &&
        platform_.accessibility->isProcessTrusted()) {
      apply(true);
      return;
    }
    updateSpacerLength(state, std::nullopt);
    afterDelay(kRescanAfterSpacerChange, [this] { host_.rescan(); });
  });
}

void MenuBarApplier::afterDelay(double seconds, std::function<void()> work) {
  platform_.mainQueue->after(Seconds(seconds),
                             [alive = std::weak_ptr<const bool>(alive_), work = std::move(work)] {
                               if (!alive.expired()) work();
                             });
}

}  // namespace wrenfold

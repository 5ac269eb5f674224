// Showing the hidden items for a while: the spacer at rest, then stretched again.
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/item_labels.h"
#include "model/own_status_items.h"
#include "store/menu_bar_applier.h"

namespace wrenfold {
namespace {

std::string secondsText(double seconds) {
  const double tenths = std::round(seconds * 10) / 10;
  std::string text = std::to_string(tenths);
  text.erase(text.find('.') + (std::fmod(tenths, 1.0) == 0 ? 0 : 2));
  return text + " s";
}

std::string labelsOf(const std::vector<MenuBarItemRecord>& items) {
  std::string text;
  for (const MenuBarItemRecord& item : items) {
    text += (text.empty() ? "" : ", ") + displayLabel(item);
  }
  return text;
}

bool inSight(const MenuBarItemRecord& item, const MenuBarGeometry& geometry) {
  return geometry.showsAt(item->x) && !item->isBehindNotchOrOffscreen;
}

// Of the hidden items with the given ids, those the last scan found in sight, and the others.
std::pair<std::vector<MenuBarItemRecord>, std::vector<MenuBarItemRecord>> splitByShowing(
    const ArrangementState& state, const std::unordered_set<std::string>& ids) {
  std::pair<std::vector<MenuBarItemRecord>, std::vector<MenuBarItemRecord>> split;
  for (const MenuBarItemRecord& item : state.hiddenFromBar) {
    if (!ids.contains(item->id)) continue;
    (inSight(item, state.geometry) ? split.first : split.second).push_back(item);
  }
  return split;
}

}  // namespace

void MenuBarApplier::revealHiddenItems(double seconds) {
  host_.asOneOperation([&] {
    const ArrangementState state = host_.arrangement();
    lastReveal_ = {};
    if (applying_) {
      host_.announce("Wait for the apply to finish before showing hidden items");
      return;
    }
    // Items hidden in the arrangement but not yet on the bar are in sight already: not the
    // reveal's to show, nor to hide again.
    revealedIds_.clear();
    for (const MenuBarItemRecord& item : state.hiddenFromBar) {
      if (!inSight(item, state.geometry)) revealedIds_.insert(item->id);
    }
    if (!spacer_ || revealedIds_.empty()) {
      host_.announce("Nothing is hidden from the menu bar");
      return;
    }
    revealing_ = true;
    const int reveal = ++reveals_;
    lastReveal_.hidden = static_cast<int>(revealedIds_.size());
    spacer_->setLength(kSpacerRestLength);
    afterDelay(kRescanAfterSpacerChange,
               [this, reveal, seconds] { reportReveal(reveal, seconds); });
    afterDelay(seconds, [this, reveal] {
      if (revealing_ && reveals_ == reveal) concealRevealedItems();
    });
  });
}

void MenuBarApplier::reportReveal(int reveal, double seconds) {
  if (!revealing_ || reveals_ != reveal) return;
  host_.asOneOperation([&] {
    host_.rescan();
    const auto [shown, notShown] = splitByShowing(host_.arrangement(), revealedIds_);
    lastReveal_.shown = static_cast<int>(shown.size());
    if (shown.empty()) {
      host_.announce("The hidden items found no room on the menu bar: " + labelsOf(notShown));
      concealRevealedItems();
      return;
    }
    const std::string count = notShown.empty() ? std::to_string(shown.size())
                                               : std::to_string(shown.size()) + " of " +
                                                     std::to_string(shown.size() + notShown.size());
    host_.announce("Showing " + count + " hidden item(s) for " + secondsText(seconds) + ": " +
                   labelsOf(shown) +
                   (notShown.empty() ? "" : " · no room for " + labelsOf(notShown)));
  });
}

void MenuBarApplier::concealRevealedItems() {
  if (!revealing_) return;
  revealing_ = false;
  updateSpacerLength(host_.arrangement(), std::nullopt);
  afterDelay(kRescanAfterSpacerChange, [this] { reportConcealed(); });
}

void MenuBarApplier::userClicked(Point at) {
  if (!revealing_) return;
  const ArrangementState state = host_.arrangement();
  const bool onRevealedItem = std::ranges::any_of(state.hiddenFromBar, [&](const auto& item) {
    return revealedIds_.contains(item->id) && inSight(item, state.geometry) && at.x >= item->x &&
           at.x < item->x + item->width && at.y >= item->y && at.y < item->y + item->height;
  });
  if (!onRevealedItem) concealRevealedItems();
}

void MenuBarApplier::reportConcealed() {
  if (revealing_ || applying_) return;
  host_.asOneOperation([&] {
    host_.rescan();
    const auto [shown, notShown] = splitByShowing(host_.arrangement(), revealedIds_);
    lastReveal_.hiddenAgain = shown.empty();
    host_.announce(shown.empty() ? "Hid " + std::to_string(notShown.size()) + " item(s) again"
                                 : labelsOf(shown) + " still show(s) on the menu bar");
  });
}

}  // namespace wrenfold

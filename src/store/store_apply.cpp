#include <functional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "store/display_ordering.h"
#include "store/wrenfold_store.h"

namespace wrenfold {

// The store's side of the applier: what it reads of the arrangement and what it reports back.

void WrenfoldStore::asOneOperation(const std::function<void()>& steps) {
  ChangeScope scope(*this);
  steps();
}

ArrangementState WrenfoldStore::arrangement() const {
  const ItemListView onBar = onBarRightToLeftItems();
  return {.items = items_,
          .hiddenFromBar = hiddenFromBar_,
          .onBarRightToLeft = {onBar.begin(), onBar.end()},
          .geometry = menuBarGeometry_,
          .spacerWindowX = spacerWindowX_,
          .modifiedItemIds = modifiedItemIds_,
          .savedWidthPoints = savedWidthPoints_,
          .presetName = activePreset().name};
}

std::vector<MenuBarItemRecord> WrenfoldStore::shownInArrangedOrder() const {
  return arrangementOrder(items_, config_.orderedKeys, hiddenItemIds_);
}

bool WrenfoldStore::ensureAccessibility() {
  if (platform_.accessibility->isProcessTrusted()) return true;
  itemActions_.promptAccessibility();
  // Granted at the prompt, the apply goes on; otherwise nothing can be moved yet.
  if (!platform_.accessibility->isProcessTrusted()) return false;
  assign(axTrusted_, true, StoreField::axTrusted);
  return true;
}

void WrenfoldStore::setReordering(bool reordering) {
  assign(isReordering_, reordering, StoreField::isReordering);
}

void WrenfoldStore::keepUnappliedMoves(std::unordered_set<std::string> stillToMove) {
  assign(modifiedItemIds_, std::move(stillToMove), StoreField::modifiedItemIds);
}

}  // namespace wrenfold

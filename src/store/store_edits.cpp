#include <algorithm>
#include <string>
#include <utility>

#include "model/item_key.h"
#include "model/item_labels.h"
#include "store/hidden_rules.h"
#include "store/wrenfold_store.h"

namespace wrenfold {

namespace {

// A drag pulled further down than this leaves the bar: the item is hidden, not reordered.
constexpr double kPullDownToHideDistance = 32.0;

// Whether a hidden entry, in any of the forms it may have been written, stands for the item.
bool hiddenEntryNamesItem(const std::string& entry, const MenuBarItemFields& item) {
  if (entry == item.id || entry == item.bundleId) return true;
  if (item.controlCenterDefaultsKey) {
    const std::string& moduleKey = *item.controlCenterDefaultsKey;
    if (entry == moduleKey || entry == std::string(kControlCenterKeyPrefix) + moduleKey)
      return true;
  }
  return !keysItemsIndividually(item.bundleId) && entry.starts_with(item.bundleId + "::item-");
}

std::size_t indexAfterFixedItems(const std::vector<std::string>& orderedKeys,
                                 const std::vector<MenuBarItemRecord>& items) {
  std::size_t index = 0;
  for (const std::string& key : orderedKeys) {
    auto record = std::ranges::find(items, key, [](const MenuBarItemRecord& r) { return r->id; });
    if (record == items.end() || !isFixedRightSystemItem(record->fields())) return index;
    ++index;
  }
  return 0;
}

// Slots count from 1 at the right, past the items that never move.
std::size_t slotFromRight(ItemListView onBarRightToLeft, const std::string& id) {
  std::size_t slot = 1;
  for (const MenuBarItemRecord& item : onBarRightToLeft) {
    if (isFixedRightSystemItem(item.fields())) continue;
    if (item->id == id) return slot;
    ++slot;
  }
  return 1;
}

}  // namespace

void WrenfoldStore::moveItemToRightmostSlot(MenuBarItemRecord item) {
  if (isFixedRightSystemItem(item)) return;
  ChangeScope scope(*this);
  WrenfoldConfig updated = config_;
  if (hiddenItemIds_.contains(item->id)) {
    std::erase_if(updated.hiddenKeys,
                  [&](const std::string& key) { return key == item->id || key == item->bundleId; });
    assign(config_, std::move(updated), StoreField::config);
  }
  ensureOrderedKeysPopulated();

  updated = config_;
  std::erase(updated.orderedKeys, item->id);
  std::size_t index = indexAfterFixedItems(updated.orderedKeys, items_);
  updated.orderedKeys.insert(updated.orderedKeys.begin() + static_cast<std::ptrdiff_t>(index),
                             item->id);
  assign(config_, std::move(updated), StoreField::config);
  auto modified = modifiedItemIds_;
  modified.insert(item->id);
  assign(modifiedItemIds_, std::move(modified), StoreField::modifiedItemIds);

  persistActivePresetCustomization();
  sortItemsInMemory();
  announce("Moved " + displayLabel(item) + " to #1 Rightmost Slot (Stored in preset '" +
           activePreset().name + "')");
}

void WrenfoldStore::toggleHideItem(MenuBarItemRecord item) {
  if (isFixedRightSystemItem(item)) return;
  ChangeScope scope(*this);
  WrenfoldConfig updated = config_;
  if (!hiddenItemIds_.contains(item->id)) {
    if (std::ranges::find(updated.hiddenKeys, item->id) == updated.hiddenKeys.end()) {
      updated.hiddenKeys.push_back(item->id);
    }
    announce("Hiding " + displayLabel(item) + " from macOS Menu Bar...");
  } else {
    std::erase_if(updated.hiddenKeys,
                  [&](const std::string& key) { return hiddenEntryNamesItem(key, item.fields()); });
    announce("Restoring " + displayLabel(item) + " to macOS Menu Bar...");
  }
  assign(config_, std::move(updated), StoreField::config);
  persistActivePresetCustomization();
  sortItemsInMemory();
  applyTargetPresentationToSystemMenuBar(true);
}

void WrenfoldStore::swapTwoItems(MenuBarItemRecord first, MenuBarItemRecord second,
                                 std::string movedItemId, bool persistImmediately) {
  if (first->id == second->id || isFixedRightSystemItem(first) || isFixedRightSystemItem(second)) {
    return;
  }
  ChangeScope scope(*this);
  ensureOrderedKeysPopulated();
  WrenfoldConfig updated = config_;
  auto firstKey = std::ranges::find(updated.orderedKeys, first->id);
  auto secondKey = std::ranges::find(updated.orderedKeys, second->id);
  if (firstKey == updated.orderedKeys.end() || secondKey == updated.orderedKeys.end()) return;

  std::iter_swap(firstKey, secondKey);
  assign(config_, std::move(updated), StoreField::config);
  auto modified = modifiedItemIds_;
  modified.insert(movedItemId);
  assign(modifiedItemIds_, std::move(modified), StoreField::modifiedItemIds);
  sortItemsInMemory();
  if (persistImmediately) persistActivePresetCustomization();

  auto moved =
      std::ranges::find(items_, movedItemId, [](const MenuBarItemRecord& r) { return r->id; });
  if (moved == items_.end()) return;
  announce("Moved " + displayLabel(*moved) + " -> Slot #" +
           std::to_string(slotFromRight(onBarRightToLeftItems(), movedItemId)) + " from right (" +
           std::to_string(modifiedItemIds_.size()) +
           " modified \u00B7 Click Apply to sync macOS bar)");
}

void WrenfoldStore::moveItemHorizontally(MenuBarItemRecord item, bool moveRight,
                                         bool persistImmediately) {
  if (isFixedRightSystemItem(item)) return;
  const ItemListView leftToRight = onBarLeftToRightItems();
  auto found =
      std::ranges::find(leftToRight, item->id, [](const MenuBarItemRecord& r) { return r->id; });
  if (found == leftToRight.end()) return;
  auto index = found - leftToRight.begin();
  auto neighbourIndex = moveRight ? index + 1 : index - 1;
  if (neighbourIndex < 0 || neighbourIndex >= std::ssize(leftToRight)) return;
  // Copied: the swap re-sorts the items the neighbour lives in.
  MenuBarItemRecord neighbour = leftToRight[static_cast<std::size_t>(neighbourIndex)];
  if (isFixedRightSystemItem(neighbour)) return;
  swapTwoItems(item, neighbour, item->id, persistImmediately);
}

void WrenfoldStore::beginDragIfNeeded(MenuBarItemRecord item) {
  if (isFixedRightSystemItem(item) || draggingItemId_ == item->id) return;
  ChangeScope scope(*this);
  assign(draggingItemId_, std::optional<std::string>(item->id), StoreField::draggingItemId);
  assign(selectedItemId_, std::optional<std::string>(item->id), StoreField::selectedItemId);
  ensureOrderedKeysPopulated();
}

void WrenfoldStore::refuseToMoveAnchoredItem(const MenuBarItemRecord& item) {
  announce(displayLabel(item) + " is anchored at the far right of macOS Menu Bar");
}

void WrenfoldStore::handleDragEnd(MenuBarItemRecord item, Size translation) {
  ChangeScope scope(*this);
  assign(draggingItemId_, std::optional<std::string>(), StoreField::draggingItemId);
  if (translation.height > kPullDownToHideDistance) {
    toggleHideItem(item);
    return;
  }
  persistActivePresetCustomization();
  sortItemsInMemory();
  if (config_.autoApplyOnDrop && !modifiedItemIds_.empty()) {
    applyTargetPresentationToSystemMenuBar(false);
  }
}

void WrenfoldStore::endColumnDrag() {
  ChangeScope scope(*this);
  persistActivePresetCustomization();
  assign(draggingItemId_, std::optional<std::string>(), StoreField::draggingItemId);
}

void WrenfoldStore::carryOverUnappliedMoves(std::unordered_set<std::string> movedKeys) {
  ChangeScope scope(*this);
  assign(modifiedItemIds_, std::move(movedKeys), StoreField::modifiedItemIds);
}

}  // namespace wrenfold

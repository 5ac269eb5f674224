#pragma once

#include <bitset>
#include <cstddef>

namespace wrenfold {

// The observable fields of the store, in declaration order.
enum class StoreField : std::size_t {
  items,
  onBarLeftToRightItems,
  onBarRightToLeftItems,
  hiddenFromBarItems,
  behindNotchItems,
  hiddenItemIds,
  savedWidthPoints,
  selectedItemId,
  hoveredItemId,
  draggingItemId,
  modifiedItemIds,
  liveRightToLeftIds,
  config,
  axTrusted,
  statusMessage,
  isReordering,
  showSavePresetSheet,
  newPresetName,
  newPresetCategory,
  selectedCategory,
  addableCandidates,
  screenWidth,
  count,
};

// Which observable fields one operation changed; observers hear of each operation once.
class StoreChanges {
 public:
  void add(StoreField field) { fields_.set(static_cast<std::size_t>(field)); }
  bool contains(StoreField field) const { return fields_.test(static_cast<std::size_t>(field)); }
  bool empty() const { return fields_.none(); }

 private:
  std::bitset<static_cast<std::size_t>(StoreField::count)> fields_;
};

}  // namespace wrenfold

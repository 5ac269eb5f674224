#pragma once

#include <cstddef>

#include "base/change_notifier.h"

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
  draggingItemId,
  modifiedItemIds,
  liveRightToLeftIds,
  config,
  axTrusted,
  statusMessage,
  isReordering,
  addableCandidates,
  screenWidth,
  count,
};

using StoreChanges = FieldChanges<StoreField>;

}  // namespace wrenfold

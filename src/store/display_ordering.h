#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/item_list_view.h"
#include "model/item_record.h"

namespace wrenfold {

// The lists the views show, derived from the items in display order (rightmost first).
struct DisplayLists {
  std::vector<MenuBarItemRecord> items;
  std::unordered_set<std::string> hiddenItemIds;
  // Where the items on the bar stand in `items`, right to left and left to right.
  std::vector<std::uint32_t> onBarRightToLeft;
  std::vector<std::uint32_t> onBarLeftToRight;
  std::vector<MenuBarItemRecord> hiddenFromBarItems;
  std::vector<MenuBarItemRecord> behindNotchItems;
  int savedWidthPoints = 0;

  ItemListView onBarRightToLeftItems() const { return {items, onBarRightToLeft}; }
  ItemListView onBarLeftToRightItems() const { return {items, onBarLeftToRight}; }
};

// Sorts the items (behind the notch last, fixed-right first, then the user's order, then live
// x) and splits them by the hidden keys. Items that nothing separates keep their order.
DisplayLists orderItemsForDisplay(std::vector<MenuBarItemRecord> items,
                                  const std::vector<std::string>& orderedKeys,
                                  const std::vector<std::string>& hiddenKeys);
// The same, with keyHashesOf(orderedKeys) at hand: the order changes far less often than the
// items are sorted, and hashing it was a tenth of each sort.
DisplayLists orderItemsForDisplay(std::vector<MenuBarItemRecord> items,
                                  const std::vector<std::string>& orderedKeys,
                                  std::span<const std::uint64_t> orderedKeyHashes,
                                  const std::vector<std::string>& hiddenKeys);

// The items an apply shows, rightmost first: neither fixed nor hidden, in the user's order, and
// after them the unlisted ones as `items` orders them. Unlike the display order, an item behind
// the notch keeps its place in the user's order: the apply can reach it there.
std::vector<MenuBarItemRecord> arrangementOrder(const std::vector<MenuBarItemRecord>& items,
                                                const std::vector<std::string>& orderedKeys,
                                                const std::unordered_set<std::string>& hiddenIds);

// Keeps the entries of `keys` that occur in `live` (old order, each once), then appends the
// live keys not yet kept (live order). With no `keys` this is the live order itself.
std::vector<std::string> mergeKeysWithLiveOrder(const std::vector<std::string>& keys,
                                                const std::vector<std::string>& live);

}  // namespace wrenfold

#include "store/display_ordering.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "model/item_key.h"
#include "store/hidden_rules.h"
#include "store/item_id_table.h"

namespace wrenfold {
namespace {

// What the ordering and the lists need of one item, gathered in one visit to its record: the
// records lie all over the heap, and each further pass over them cost as much as the sort.
struct Placement {
  std::size_t representative = 0;
  bool fixed = false;
  bool hidden = false;
  bool behind = false;
  double x = 0;
  double width = 0;
};

std::vector<Placement> placementsOf(const std::vector<MenuBarItemRecord>& items, ItemIdTable& table,
                                    const std::vector<std::string>& hiddenKeys) {
  std::vector<Placement> placements;
  placements.reserve(items.size());
  for (const MenuBarItemRecord& record : items) {
    const MenuBarItemFields& item = record.fields();
    const bool fixed = isFixedRightSystemItem(item);
    placements.push_back({.representative = table.add(item.id),
                          .fixed = fixed,
                          .hidden = !fixed && isItemInHiddenKeys(hiddenKeys, item.id, item.bundleId,
                                                                 item.controlCenterDefaultsKey),
                          .behind = item.isBehindNotchOrOffscreen,
                          .x = item.x,
                          .width = item.width});
  }
  // The hidden set holds ids, so an item is hidden when any item with its id matches the hidden
  // keys, even a fixed-right one that would not match itself.
  for (const Placement& item : placements) placements[item.representative].hidden |= item.hidden;
  for (Placement& item : placements) item.hidden = placements[item.representative].hidden;
  return placements;
}

constexpr std::size_t kUnlisted = std::numeric_limits<std::size_t>::max();

// Each representative's first place in the user's order, or kUnlisted.
std::vector<std::size_t> userPositions(const ItemIdTable& table, std::size_t itemCount,
                                       const std::vector<std::string>& orderedKeys) {
  std::vector<std::size_t> positions(itemCount, kUnlisted);
  for (std::size_t index = 0; index < orderedKeys.size(); ++index) {
    auto item = table.find(orderedKeys[index]);
    if (item && positions[*item] == kUnlisted) positions[*item] = index;
  }
  return positions;
}

// The ordering relation as a pair of numbers, so the sort compares them instead of looking
// strings up per comparison. The group comes first: behind the notch last; fixed-right first;
// then listed items by their place in the user's order; then the rest. Within a group, x.
struct SortKey {
  std::uint64_t group = 0;
  double descendingX = 0;

  friend bool operator<(const SortKey& a, const SortKey& b) {
    return a.group != b.group ? a.group < b.group : a.descendingX < b.descendingX;
  }
};

SortKey sortKeyFor(const Placement& item, std::size_t position) {
  constexpr std::uint64_t kBehind = std::uint64_t{1} << 63;
  constexpr std::uint64_t kMovable = std::uint64_t{1} << 62;
  constexpr std::uint64_t kUnlistedMovable = kMovable | std::uint64_t{1} << 61;
  std::uint64_t group = item.behind ? kBehind : 0;
  if (!item.fixed) group |= position == kUnlisted ? kUnlistedMovable : kMovable | position;
  // A NaN position would break the sort's ordering; such an item goes last in its group.
  double descendingX = std::isnan(item.x) ? std::numeric_limits<double>::infinity() : -item.x;
  return {group, descendingX};
}

// The items' indices in display order; the records themselves are moved once, afterwards.
std::vector<std::size_t> displayOrder(const std::vector<Placement>& placements,
                                      const std::vector<std::size_t>& positions) {
  std::vector<std::pair<SortKey, std::size_t>> keyed;
  keyed.reserve(placements.size());
  for (std::size_t index = 0; index < placements.size(); ++index) {
    const Placement& item = placements[index];
    keyed.emplace_back(sortKeyFor(item, positions[item.representative]), index);
  }
  std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::size_t> order;
  order.reserve(keyed.size());
  for (const auto& entry : keyed) order.push_back(entry.second);
  return order;
}

// Items narrower than a standard slot still free a whole slot when hidden.
constexpr double kMinimumSlotWidth = 28.0;

}  // namespace

DisplayLists orderItemsForDisplay(std::vector<MenuBarItemRecord> items,
                                  const std::vector<std::string>& orderedKeys,
                                  const std::vector<std::string>& hiddenKeys) {
  ItemIdTable table(items.size());
  const auto placements = placementsOf(items, table, hiddenKeys);
  const auto positions = userPositions(table, items.size(), orderedKeys);

  DisplayLists lists;
  lists.items.reserve(items.size());
  lists.onBarRightToLeftItems.reserve(items.size());
  double savedWidth = 0;
  for (std::size_t index : displayOrder(placements, positions)) {
    const Placement& place = placements[index];
    const MenuBarItemRecord& item = lists.items.emplace_back(std::move(items[index]));
    if (place.hidden) lists.hiddenItemIds.insert(item->id);
    if (place.hidden) lists.hiddenFromBarItems.push_back(item);
    if (place.hidden && !place.behind) savedWidth += std::max(place.width, kMinimumSlotWidth);
    if (!place.hidden && !place.behind) lists.onBarRightToLeftItems.push_back(item);
    if (!place.hidden && place.behind) lists.behindNotchItems.push_back(item);
  }
  lists.onBarLeftToRightItems.assign(lists.onBarRightToLeftItems.rbegin(),
                                     lists.onBarRightToLeftItems.rend());
  lists.cachedSavedPixels = static_cast<int>(
      std::min(std::trunc(savedWidth), static_cast<double>(std::numeric_limits<int>::max())));
  return lists;
}

std::vector<std::string> mergeKeysWithLiveOrder(const std::vector<std::string>& keys,
                                                const std::vector<std::string>& live) {
  std::unordered_set<std::string_view> liveKeys(live.begin(), live.end());
  std::unordered_set<std::string_view> kept;
  std::vector<std::string> merged;
  merged.reserve(live.size());
  for (const std::string& key : keys) {
    if (liveKeys.contains(key) && kept.insert(key).second) merged.push_back(key);
  }
  for (const std::string& key : live) {
    if (kept.insert(key).second) merged.push_back(key);
  }
  return merged;
}

}  // namespace wrenfold

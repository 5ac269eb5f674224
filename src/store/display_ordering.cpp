#include "store/display_ordering.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <tuple>
#include <unordered_map>

#include "model/item_key.h"
#include "store/hidden_rules.h"

namespace wrenfold {
namespace {

// The ordering relation as one lexicographic key, so the sort compares numbers instead of
// looking strings up per comparison: behind the notch last; fixed-right first, among them by
// x; then listed items by their place in the user's order; then the rest by x.
using SortKey = std::tuple<bool, bool, bool, std::size_t, double>;

SortKey sortKeyFor(const MenuBarItemFields& item,
                   const std::unordered_map<std::string_view, std::size_t>& positions) {
  bool fixed = isFixedRightSystemItem(item);
  auto position = fixed ? positions.end() : positions.find(item.id);
  bool listed = position != positions.end();
  // A NaN position would break the sort's ordering; such an item goes last in its group.
  double descendingX = std::isnan(item.x) ? std::numeric_limits<double>::infinity() : -item.x;
  return {item.isBehindNotchOrOffscreen, !fixed, !fixed && !listed,
          listed ? position->second : 0, descendingX};
}

std::vector<MenuBarItemRecord> sortedItems(std::vector<MenuBarItemRecord> items,
                                           const std::vector<std::string>& orderedKeys) {
  std::unordered_map<std::string_view, std::size_t> positions;
  positions.reserve(orderedKeys.size());
  for (std::size_t index = 0; index < orderedKeys.size(); ++index) {
    positions.try_emplace(orderedKeys[index], index);
  }
  std::vector<SortKey> keys;
  keys.reserve(items.size());
  for (const MenuBarItemRecord& item : items) keys.push_back(sortKeyFor(item.fields(), positions));

  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });

  std::vector<MenuBarItemRecord> sorted;
  sorted.reserve(items.size());
  for (std::size_t index : order) sorted.push_back(std::move(items[index]));
  return sorted;
}

// Items narrower than a standard slot still free a whole slot when hidden.
constexpr double kMinimumSlotWidth = 28.0;

}  // namespace

DisplayLists orderItemsForDisplay(std::vector<MenuBarItemRecord> items,
                                  const std::vector<std::string>& orderedKeys,
                                  const std::vector<std::string>& hiddenKeys) {
  DisplayLists lists;
  lists.items = sortedItems(std::move(items), orderedKeys);

  for (const MenuBarItemRecord& item : lists.items) {
    if (isFixedRightSystemItem(item.fields())) continue;
    if (isItemInHiddenKeys(hiddenKeys, item->id, item->bundleId, item->controlCenterDefaultsKey)) {
      lists.hiddenItemIds.insert(item->id);
    }
  }

  double savedWidth = 0;
  for (const MenuBarItemRecord& item : lists.items) {
    bool hidden = lists.hiddenItemIds.contains(item->id);
    bool behind = item->isBehindNotchOrOffscreen;
    if (hidden) lists.hiddenFromBarItems.push_back(item);
    if (hidden && !behind) savedWidth += std::max(item->width, kMinimumSlotWidth);
    if (!hidden && !behind) lists.onBarRightToLeftItems.push_back(item);
    if (!hidden && behind) lists.behindNotchItems.push_back(item);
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

#include "store/display_ordering.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <span>
#include <unordered_map>
#include <utility>

#include "model/hidden_key_set.h"
#include "model/key_hash.h"
#include "store/hidden_rules.h"
#include "store/item_id_table.h"

namespace wrenfold {
namespace {

// What the ordering and the lists need of one item, gathered in one visit to its record: the
// records lie all over the heap, and each further pass over them cost as much as the sort.
struct Placement {
  std::uint32_t representative = 0;
  bool fixed = false;
  bool hidden = false;
  bool behind = false;
  double descendingX = 0;
  double width = 0;
};

// A NaN position would break the sort's ordering; such an item goes last in its group.
double descendingXOf(double x) {
  return std::isnan(x) ? std::numeric_limits<double>::infinity() : -x;
}

std::vector<Placement> placementsOf(const std::vector<MenuBarItemRecord>& items, ItemIdTable& table,
                                    const HiddenKeySet& hiddenKeys) {
  std::vector<Placement> placements;
  placements.reserve(items.size());
  bool idsRepeat = false;
  for (const MenuBarItemRecord& record : items) {
    const MenuBarItemDigest& item = record.digest();
    const bool fixed = isFixedRightSystemItem(record);
    const std::uint32_t representative = table.add(item.id, item.idHash);
    idsRepeat |= representative != placements.size();
    placements.push_back({.representative = representative,
                          .fixed = fixed,
                          .hidden = !fixed && hiddenKeys.holds(record),
                          .behind = item.isBehindNotchOrOffscreen,
                          .descendingX = descendingXOf(item.x),
                          .width = item.width});
  }
  // The hidden set holds ids, so an item is hidden when any item with its id matches the hidden
  // keys, even a fixed-right one that would not match itself.
  if (!idsRepeat) return placements;
  for (const Placement& item : placements) placements[item.representative].hidden |= item.hidden;
  for (Placement& item : placements) item.hidden = placements[item.representative].hidden;
  return placements;
}

constexpr std::uint32_t kUnlisted = std::numeric_limits<std::uint32_t>::max();

// Each representative's rank among the listed ones by first place in the user's order, or
// kUnlisted. Ranks are dense, so they can number the sort's groups directly.
struct UserRanks {
  std::vector<std::uint32_t> ranks;
  std::uint32_t listedCount = 0;
};

UserRanks userRanks(const ItemIdTable& table, std::size_t itemCount,
                    const std::vector<std::string>& orderedKeys,
                    std::span<const std::uint64_t> hashes) {
  UserRanks user{.ranks = std::vector<std::uint32_t>(itemCount, kUnlisted)};
  for (std::size_t index = 0; index < orderedKeys.size(); ++index) {
    const std::uint32_t item = table.find(orderedKeys[index], hashes[index]);
    if (item != ItemIdTable::kAbsent && user.ranks[item] == kUnlisted) {
      user.ranks[item] = user.listedCount++;
    }
  }
  return user;
}

// The ordering's group of an item: behind the notch last; fixed-right first; then listed
// items by their rank; then the rest. Groups are numbered densely so the items can be counted
// into them instead of compared.
std::uint32_t groupOf(const Placement& item, std::uint32_t rank, std::uint32_t listedCount) {
  const std::uint32_t unlistedGroup = listedCount + 1;
  std::uint32_t group = 0;
  if (!item.fixed) group = rank == kUnlisted ? unlistedGroup : rank + 1;
  return item.behind ? group + unlistedGroup + 1 : group;
}

// The items' indices in display order: a stable counting sort into the groups, then a stable
// sort by x within each group that holds more than one item. With a full user order nearly
// every group holds one, so the whole costs about one pass.
std::vector<std::uint32_t> displayOrder(const std::vector<Placement>& placements,
                                        const UserRanks& user) {
  const std::size_t groupCount = 2 * (std::size_t{user.listedCount} + 2);
  std::vector<std::uint32_t> groups(placements.size());
  // Counted one place on, so that summing them up turns each group's entry into its start.
  std::vector<std::uint32_t> groupStarts(groupCount + 1, 0);
  std::vector<std::uint32_t> crowdedGroups;
  for (std::size_t index = 0; index < placements.size(); ++index) {
    const Placement& item = placements[index];
    groups[index] = groupOf(item, user.ranks[item.representative], user.listedCount);
    if (++groupStarts[groups[index] + 1] == 2) crowdedGroups.push_back(groups[index]);
  }
  std::partial_sum(groupStarts.begin(), groupStarts.end(), groupStarts.begin());
  std::vector<std::uint32_t> order(placements.size());
  std::vector<std::uint32_t> next(groupStarts.begin(), groupStarts.end() - 1);
  for (std::size_t index = 0; index < placements.size(); ++index) {
    order[next[groups[index]]++] = static_cast<std::uint32_t>(index);
  }
  auto byX = [&](std::uint32_t a, std::uint32_t b) {
    return placements[a].descendingX < placements[b].descendingX;
  };
  for (std::uint32_t group : crowdedGroups) {
    std::stable_sort(order.begin() + groupStarts[group], order.begin() + groupStarts[group + 1],
                     byX);
  }
  return order;
}

// Items narrower than a standard slot still free a whole slot when hidden.
constexpr double kMinimumSlotWidth = 28.0;

}  // namespace

DisplayLists orderItemsForDisplay(std::vector<MenuBarItemRecord> items,
                                  const std::vector<std::string>& orderedKeys,
                                  const std::vector<std::string>& hiddenKeys) {
  return orderItemsForDisplay(std::move(items), orderedKeys, keyHashesOf(orderedKeys), hiddenKeys);
}

DisplayLists orderItemsForDisplay(std::vector<MenuBarItemRecord> items,
                                  const std::vector<std::string>& orderedKeys,
                                  std::span<const std::uint64_t> orderedKeyHashes,
                                  const std::vector<std::string>& hiddenKeys) {
  assert(orderedKeyHashes.size() == orderedKeys.size());
  ItemIdTable table(items.size());
  const auto placements = placementsOf(items, table, HiddenKeySet(hiddenKeys));
  const auto user = userRanks(table, items.size(), orderedKeys, orderedKeyHashes);

  DisplayLists lists;
  lists.items.reserve(items.size());
  lists.onBarRightToLeft.reserve(items.size());
  double savedWidth = 0;
  for (std::uint32_t index : displayOrder(placements, user)) {
    const Placement& place = placements[index];
    const auto position = static_cast<std::uint32_t>(lists.items.size());
    const MenuBarItemRecord& item = lists.items.emplace_back(std::move(items[index]));
    if (place.hidden) lists.hiddenItemIds.insert(item->id);
    if (place.hidden) lists.hiddenFromBarItems.push_back(item);
    if (place.hidden && !place.behind) savedWidth += std::max(place.width, kMinimumSlotWidth);
    if (!place.hidden && !place.behind) lists.onBarRightToLeft.push_back(position);
    if (!place.hidden && place.behind) lists.behindNotchItems.push_back(item);
  }
  lists.onBarLeftToRight.assign(lists.onBarRightToLeft.rbegin(), lists.onBarRightToLeft.rend());
  lists.savedWidthPoints = static_cast<int>(
      std::min(std::trunc(savedWidth), static_cast<double>(std::numeric_limits<int>::max())));
  return lists;
}

std::vector<MenuBarItemRecord> arrangementOrder(const std::vector<MenuBarItemRecord>& items,
                                                const std::vector<std::string>& orderedKeys,
                                                const std::unordered_set<std::string>& hiddenIds) {
  std::unordered_map<std::string_view, std::size_t> rankOf;
  for (const std::string& key : orderedKeys) rankOf.emplace(key, rankOf.size());
  auto rank = [&](const MenuBarItemRecord& item) {
    auto found = rankOf.find(item->id);
    return found == rankOf.end() ? std::numeric_limits<std::size_t>::max() : found->second;
  };
  std::vector<MenuBarItemRecord> shown;
  for (const MenuBarItemRecord& item : items) {
    if (!isFixedRightSystemItem(item) && !hiddenIds.contains(item->id)) shown.push_back(item);
  }
  std::ranges::stable_sort(shown, {}, rank);
  return shown;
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

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/item_record.h"
#include "store/wrenfold_store.h"

namespace wrenfold {

// The item the inspector shows: the one being dragged, else the hovered one, else the selected
// one, else the rightmost on the bar, else the first captured; none before the first scan.
std::optional<MenuBarItemRecord> inspectedItem(const WrenfoldStore& store,
                                               const std::optional<std::string>& hoveredItemId);

// The items on the bar, rightmost first, whose label or bundle identifier holds the filter text
// (trimmed, any letter case); all of them for a blank filter.
std::vector<MenuBarItemRecord> filteredOnBarItems(const WrenfoldStore& store,
                                                  const std::string& searchText);

// Where a row dragged from `startIndex` by `translationY` points lands: one row per 34 points,
// counted toward zero, inside the list of `count` rows.
int columnDragTargetIndex(int startIndex, double translationY, int count);

inline constexpr double kColumnRowHeight = 34.0;

}  // namespace wrenfold

#pragma once

#include <vector>

#include "model/item_list_view.h"
#include "model/item_record.h"

namespace wrenfold {

// The horizontal room of one item in the rendered strip, in slot coordinates (which start at
// the strip's inner padding).
struct StripSlotRange {
  int index = 0;  // from 0 at the left
  MenuBarItemRecord item;
  double minX = 0;
  double maxX = 0;

  double width() const { return maxX - minX; }
  double midX() const { return (minX + maxX) / 2; }
};

// The strip's horizontal padding on each side; pointer positions lose it to become slot
// coordinates.
inline constexpr double kStripHorizontalPadding = 8.0;

// The width the slots share in a strip `stripWidth` points wide. Narrow strips still lay out
// as if 400 wide, so items keep a readable size.
double stripAvailableWidth(double stripWidth);

// The width an item asks for before scaling: a few items have a known look, the rest their
// captured width within sensible bounds.
double naturalSlotWidth(const MenuBarItemFields& item);

// Lays the items out left to right, scaled to share `availableW` (never enlarged past 1.12)
// and right-aligned, so free room stays at the left as on the real menu bar.
std::vector<StripSlotRange> computeSlotRanges(ItemListView items, double availableW);

}  // namespace wrenfold

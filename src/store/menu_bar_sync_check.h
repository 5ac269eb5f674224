#pragma once

#include <vector>

#include "model/item_list_view.h"
#include "model/item_record.h"

namespace wrenfold {

// Whether the real menu bar no longer matches the hidden set: a hidden item still stands at or
// right of the spacer's left edge `spacerX`, or a movable visible item stands left of it on the
// bar (right of `leftLimit`), in the zone the long spacer pushes off the screen.
bool isMenuBarOutOfStep(const std::vector<MenuBarItemRecord>& hiddenFromBar,
                        ItemListView onBarRightToLeft, double spacerX, double leftLimit);

}  // namespace wrenfold

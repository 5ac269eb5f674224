#pragma once

#include <vector>

#include "model/item_record.h"
#include "store/wrenfold_store.h"

namespace wrenfold {

// The floating app bar's close button, as its help and the command line name it.
inline constexpr char kHideFloatingBarHelp[] = "Hide floating bar";

// What the floating app bar shows, in the store's order: every item pinned by its key or its
// application's bundle id, and the program's own item whether pinned or not. An item is not
// collapsed with another of the same key, so the bar shows what the scan saw.
std::vector<MenuBarItemRecord> pinnedItems(const WrenfoldStore& store);

}  // namespace wrenfold

#pragma once

#include <nlohmann/json.hpp>

#include "model/item_record.h"
#include "store/wrenfold_store.h"

namespace wrenfold {

// A record as scripts read it: the record's own field names, both labels and the store's
// per-item flags; pictures and Accessibility elements are left out.
nlohmann::json itemToJson(const WrenfoldStore& store, const MenuBarItemRecord& item);

// The slot of an item on the bar, counting from 1 at the right; 0 when it is not on the bar.
int slotOnBar(const WrenfoldStore& store, const MenuBarItemRecord& item);

}  // namespace wrenfold

#pragma once

#include <string>
#include <vector>

#include "model/item_record.h"
#include "model/menu_bar_preset.h"

namespace wrenfold {

// The clock, the Control Center item and this program's own item: they stay at the right end
// and are never reordered or hidden.
bool isFixedRightSystemItem(const MenuBarItemFields& item);
// The same test, which rules most items out by the hashes their records carry.
bool isFixedRightSystemItem(const MenuBarItemRecord& item);

bool isPinned(const std::vector<std::string>& pinnedKeys, const MenuBarItemFields& item);

// The ids of the items the preset's matchers hide, in item order, each once.
std::vector<std::string> computeDefaultHiddenIdsForPreset(
    const MenuBarPreset& preset, const std::vector<MenuBarItemRecord>& items);

}  // namespace wrenfold

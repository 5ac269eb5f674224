#include "shell/core/pinned_items.h"

namespace wrenfold {

std::vector<MenuBarItemRecord> pinnedItems(const WrenfoldStore& store) {
  std::vector<MenuBarItemRecord> pinned;
  for (const MenuBarItemRecord& item : store.items()) {
    if (store.isPinned(item) || item->isOwnAppDefault) pinned.push_back(item);
  }
  return pinned;
}

}  // namespace wrenfold

#pragma once

#include <string>

#include "model/item_record.h"

namespace wrenfold {

// The human name of an item, shown in lists, the inspector and menus: a known application's
// proper name, or the application name followed by whatever the item says about itself beyond
// it.
std::string displayLabel(const MenuBarItemFields& item);

// The short text drawn inside a strip cell: the badge text, else a meaningful title, else the
// module's description, else the application name.
std::string compactStripLabel(const MenuBarItemFields& item);

inline std::string displayLabel(const MenuBarItemRecord& item) {
  return displayLabel(item.fields());
}
inline std::string compactStripLabel(const MenuBarItemRecord& item) {
  return compactStripLabel(item.fields());
}

}  // namespace wrenfold

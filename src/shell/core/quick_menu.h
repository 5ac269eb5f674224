#pragma once

#include <string>
#include <vector>

#include "store/wrenfold_store.h"

namespace wrenfold {

// One line of the menu the program's status item opens on a right click. The toolkit's menu is
// built from these, so what it shows is decided here, without a toolkit.
struct QuickMenuEntry {
  enum class Kind {
    openStudio,
    toggleFloatingBar,
    showHiddenItems,
    separator,
    heading,
    preset,
    quit
  };
  Kind kind;
  std::string title;
  std::string presetId;       // for presets
  bool checked = false;       // the active preset
  std::string keyEquivalent;  // "q" for Quit
  friend bool operator==(const QuickMenuEntry&, const QuickMenuEntry&) = default;
};

// The quick menu: studio, floating bar, showing the hidden items, every preset (built-in then
// custom, the active one checked, no filter and no limit), Quit.
std::vector<QuickMenuEntry> quickMenuEntries(const WrenfoldStore& store);

// The preset entry chosen: the first preset with the id, built-in before custom, is selected;
// an id of no preset does nothing.
void selectPresetFromMenu(WrenfoldStore& store, const std::string& presetId);

}  // namespace wrenfold

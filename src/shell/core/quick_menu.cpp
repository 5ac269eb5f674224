#include "shell/core/quick_menu.h"

#include <algorithm>

#include "store/preset_views.h"

namespace wrenfold {

std::vector<QuickMenuEntry> quickMenuEntries(const WrenfoldStore& store) {
  using Kind = QuickMenuEntry::Kind;
  std::vector<QuickMenuEntry> entries = {
      {Kind::openStudio, "Open Wrenfold Studio Window"},
      {Kind::toggleFloatingBar, "Toggle Floating App Bar Strip"},
      {Kind::showHiddenItems, "Show Hidden Items"},
      {Kind::separator, ""},
      {Kind::heading, "Menu Bar Tern Presets"},
  };
  const std::string& activeId = store.config().activePresetId;
  for (const MenuBarPreset& preset : allPresets(store.config())) {
    entries.push_back({Kind::preset, preset.name, preset.id, preset.id == activeId});
  }
  entries.push_back({Kind::separator, ""});
  entries.push_back({Kind::quit, "Quit Wrenfold", "", false, "q"});
  return entries;
}

void selectPresetFromMenu(WrenfoldStore& store, const std::string& presetId) {
  const std::vector<MenuBarPreset> presets = allPresets(store.config());
  auto chosen = std::ranges::find(presets, presetId, &MenuBarPreset::id);
  if (chosen != presets.end()) store.selectPreset(*chosen);
}

}  // namespace wrenfold

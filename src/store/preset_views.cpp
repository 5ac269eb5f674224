#include "store/preset_views.h"

#include <algorithm>

#include "model/preset_catalog.h"

namespace wrenfold {
namespace {

const MenuBarPreset* findPreset(const std::vector<MenuBarPreset>& presets, std::string_view id) {
  auto found = std::ranges::find(presets, id, &MenuBarPreset::id);
  return found == presets.end() ? nullptr : &*found;
}

}  // namespace

std::vector<MenuBarPreset> allPresets(const WrenfoldConfig& config) {
  std::vector<MenuBarPreset> presets = builtInMenuBarPresets();
  presets.insert(presets.end(), config.customPresets.begin(), config.customPresets.end());
  return presets;
}

std::optional<MenuBarPreset> presetWithId(const WrenfoldConfig& config, std::string_view id) {
  const std::vector<MenuBarPreset> presets = allPresets(config);
  const MenuBarPreset* found = findPreset(presets, id);
  return found ? std::optional(*found) : std::nullopt;
}

MenuBarPreset activePreset(const WrenfoldConfig& config) {
  std::vector<MenuBarPreset> presets = allPresets(config);
  const MenuBarPreset* active = findPreset(presets, config.activePresetId);
  return active ? *active : builtInMenuBarPresets().front();
}

std::vector<MenuBarPreset> presetsInCategory(const WrenfoldConfig& config,
                                             std::string_view category) {
  std::vector<MenuBarPreset> presets = allPresets(config);
  if (category == kAllCategories) return presets;
  std::vector<MenuBarPreset> inCategory;
  std::ranges::copy_if(presets, std::back_inserter(inCategory),
                       [&](const MenuBarPreset& preset) { return preset.category == category; });
  return inCategory.empty() ? presets : inCategory;
}

std::vector<MenuBarPreset> favoritePresets(const WrenfoldConfig& config) {
  std::vector<MenuBarPreset> presets = allPresets(config);
  std::vector<MenuBarPreset> favorites;
  for (const std::string& id : config.favoritePresetIds) {
    if (const MenuBarPreset* preset = findPreset(presets, id)) favorites.push_back(*preset);
  }
  if (!favorites.empty()) return favorites;
  const auto& builtIn = builtInMenuBarPresets();
  return {builtIn.begin(), builtIn.begin() + 3};
}

bool isFavoritePreset(const WrenfoldConfig& config, const MenuBarPreset& preset) {
  return std::ranges::find(config.favoritePresetIds, preset.id) != config.favoritePresetIds.end();
}

}  // namespace wrenfold

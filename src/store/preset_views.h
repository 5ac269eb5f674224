#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/menu_bar_preset.h"
#include "model/wrenfold_config.h"

namespace wrenfold {

// Read-only views over the built-in catalog followed by the user's own presets.
std::vector<MenuBarPreset> allPresets(const WrenfoldConfig& config);
// The first preset with the id, built-in before custom; absent when none has it.
std::optional<MenuBarPreset> presetWithId(const WrenfoldConfig& config, std::string_view id);
// The first preset with the active id; the first built-in one when none has it.
MenuBarPreset activePreset(const WrenfoldConfig& config);
// Every preset when the category is "All Categories" or names no preset.
std::vector<MenuBarPreset> presetsInCategory(const WrenfoldConfig& config,
                                             std::string_view category);
// The favourites in the user's order; the first three built-in presets when none resolves.
std::vector<MenuBarPreset> favoritePresets(const WrenfoldConfig& config);
bool isFavoritePreset(const WrenfoldConfig& config, const MenuBarPreset& preset);

}  // namespace wrenfold

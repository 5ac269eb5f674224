#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/menu_bar_preset.h"

namespace wrenfold {

inline constexpr std::string_view kAllCategories = "All Categories";
inline constexpr std::string_view kCustomCategory = "Custom";
inline constexpr std::string_view kDefaultPresetId = "studio-my-apps";

const std::vector<MenuBarPreset>& builtInMenuBarPresets();
const std::vector<std::string>& presetCategories();

}  // namespace wrenfold

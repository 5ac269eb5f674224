#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/menu_bar_preset.h"

namespace wrenfold {

inline constexpr int kCurrentSchemaVersion = 4;

std::vector<std::string> defaultFavoritePresetIds();

// The persisted configuration; a default-constructed value is a new configuration.
struct WrenfoldConfig {
  int schemaVersion = kCurrentSchemaVersion;
  std::vector<std::string> pinnedKeys;
  std::vector<std::string> orderedKeys;  // rightmost first, each key once
  std::vector<std::string> hiddenKeys;
  std::string activePresetId = "studio-my-apps";
  std::vector<std::string> favoritePresetIds = defaultFavoritePresetIds();
  std::map<std::string, std::vector<std::string>> presetCustomOrders;
  std::map<std::string, std::vector<std::string>> presetCustomHidden;
  std::vector<MenuBarPreset> customPresets;
  bool showFloatingBar = false;
  bool autoApplyOnDrop = false;

  friend bool operator==(const WrenfoldConfig&, const WrenfoldConfig&) = default;
};

// Absent when the text is not JSON or its top level is not an object. Otherwise every key is
// taken on its own with its fallback, a key repeated in `orderedKeys` or in a saved order of
// `presetCustomOrders` keeps its first occurrence, and a schema of 3 or less is upgraded.
std::optional<WrenfoldConfig> decodeWrenfoldConfig(std::string_view json);

// Compact JSON with all eleven keys and every "/" inside strings written as "\/".
std::string encodeWrenfoldConfig(const WrenfoldConfig& config);

}  // namespace wrenfold

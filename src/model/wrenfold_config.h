#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/display_preset.h"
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
  // One per kind of display at most.
  std::vector<DisplayPreset> displayPresets;
  // Members this version does not know, as a compact JSON object (empty when none): written back
  // as they were, so that a file from a newer version loses nothing here.
  std::string otherMembers;

  friend bool operator==(const WrenfoldConfig&, const WrenfoldConfig&) = default;
};

// Absent when the text is not JSON or its top level is not an object. Otherwise every key is
// taken on its own with its fallback, and within lists, maps and presets every element on its
// own: what cannot be read is left out and its JSON pointer added to `dropped`. A key repeated
// in `orderedKeys` or in a saved order of `presetCustomOrders` keeps its first occurrence, and a
// schema of 3 or less is upgraded; a schema that is no number counts as this one.
std::optional<WrenfoldConfig> decodeWrenfoldConfig(std::string_view json,
                                                   std::vector<std::string>* dropped = nullptr);

// Compact JSON with all eleven keys, "displayPresets" when any display has a preset, then the other
// members read, and every "/" inside strings written as "\/".
std::string encodeWrenfoldConfig(const WrenfoldConfig& config);

}  // namespace wrenfold

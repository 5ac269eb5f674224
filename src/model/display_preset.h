#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace wrenfold {

// A kind of main screen, as far as the menu bar cares: its size in whole points and whether a
// camera housing cuts into the bar.
struct DisplayKind {
  int width = 0;
  int height = 0;
  bool notch = false;
  friend bool operator==(const DisplayKind&, const DisplayKind&) = default;
};

// "1512 × 982 with a notch", "1920 × 1080".
std::string displayKindName(const DisplayKind& display);

// The preset the user tied to a kind of display, selected and applied when the main screen
// becomes one.
struct DisplayPreset {
  DisplayKind display;
  std::string presetId;
  friend bool operator==(const DisplayPreset&, const DisplayPreset&) = default;
};

// Absent unless the value is an object with positive whole "width" and "height" no larger than
// any display, a boolean "notch" and a non-empty "presetId".
std::optional<DisplayPreset> displayPresetFromJson(const nlohmann::json& value);
nlohmann::json displayPresetToJson(const DisplayPreset& tie);

// The preset tied to `display`, if any.
const DisplayPreset* presetForDisplay(const std::vector<DisplayPreset>& ties,
                                      const DisplayKind& display);

// Ties `presetId` to `display`, replacing its earlier tie; an empty id only unties it.
void tiePresetToDisplay(std::vector<DisplayPreset>& ties, const DisplayKind& display,
                        const std::string& presetId);

}  // namespace wrenfold

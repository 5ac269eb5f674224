#include "model/display_preset.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "model/json_fields.h"

namespace wrenfold {
namespace {

using nlohmann::json;

// Larger than any display made, in points.
constexpr int kLargestDisplayPoints = 16384;

std::optional<int> displayLength(const json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  const auto length = value.get<std::int64_t>();
  if (length <= 0 || length > kLargestDisplayPoints) return std::nullopt;
  return static_cast<int>(length);
}

}  // namespace

std::string displayKindName(const DisplayKind& display) {
  return std::to_string(display.width) + " \u00D7 " + std::to_string(display.height) +
         (display.notch ? " with a notch" : "");
}

std::optional<DisplayPreset> displayPresetFromJson(const json& value) {
  const auto width = displayLength(memberOrNull(value, "width"));
  const auto height = displayLength(memberOrNull(value, "height"));
  const json& notch = memberOrNull(value, "notch");
  const auto presetId = asString(memberOrNull(value, "presetId"));
  if (!width || !height || !notch.is_boolean() || !presetId || presetId->empty()) {
    return std::nullopt;
  }
  return DisplayPreset{{*width, *height, notch.get<bool>()}, *presetId};
}

json displayPresetToJson(const DisplayPreset& tie) {
  return json{{"width", tie.display.width},
              {"height", tie.display.height},
              {"notch", tie.display.notch},
              {"presetId", tie.presetId}};
}

const DisplayPreset* presetForDisplay(const std::vector<DisplayPreset>& ties,
                                      const DisplayKind& display) {
  const auto tie = std::ranges::find(ties, display, &DisplayPreset::display);
  return tie == ties.end() ? nullptr : &*tie;
}

void tiePresetToDisplay(std::vector<DisplayPreset>& ties, const DisplayKind& display,
                        const std::string& presetId) {
  std::erase_if(ties, [&](const DisplayPreset& tie) { return tie.display == display; });
  if (!presetId.empty()) ties.push_back({display, presetId});
}

}  // namespace wrenfold

#include "model/wrenfold_config.h"

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "model/json_fields.h"
#include "model/json_text.h"

namespace wrenfold {
namespace {

using nlohmann::json;
using KeyListsByPreset = std::map<std::string, std::vector<std::string>>;

// A file without a readable version counts as the first one, and so is upgraded.
constexpr int kUnversionedSchema = 1;
constexpr int kLastSchemaWithOldKeys = 3;

// A float such as 4.5 is not a version, nor is an integer `int` cannot hold.
std::optional<int> asInt(const json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(number);
  }
  if (!value.is_number_integer()) return std::nullopt;
  const auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(number);
}

std::optional<bool> asBool(const json& value) {
  if (!value.is_boolean()) return std::nullopt;
  return value.get<bool>();
}

constexpr std::array kKnownKeys = {"schemaVersion",      "pinnedKeys",         "orderedKeys",
                                   "hiddenKeys",         "activePresetId",     "favoritePresetIds",
                                   "presetCustomOrders", "presetCustomHidden", "customPresets",
                                   "showFloatingBar",    "autoApplyOnDrop",    "displayPresets"};

// Each member read on its own; what cannot be read is noted by its JSON pointer.
class MemberReader {
 public:
  MemberReader(const json& object, std::vector<std::string>& dropped)
      : object_(object), dropped_(dropped) {}

  template <typename Value>
  Value read(const char* key, std::optional<Value> (*as)(const json&), Value fallback) {
    const json& value = memberOrNull(object_, key);
    std::optional<Value> read = as(value);
    if (!read && !value.is_null()) dropped_.push_back(pointer(key));
    return read ? std::move(*read) : std::move(fallback);
  }

  std::vector<std::string> strings(const char* key, std::vector<std::string> fallback) {
    return stringsOf(memberOrNull(object_, key), pointer(key), dropped_).value_or(fallback);
  }

  KeyListsByPreset keyLists(const char* key) {
    const json& value = memberOrNull(object_, key);
    KeyListsByPreset lists;
    if (!value.is_object()) {
      if (!value.is_null()) dropped_.push_back(pointer(key));
      return lists;
    }
    for (const auto& [presetId, keys] : value.items()) {
      const std::string place = pointer(key) + "/" + pointerToken(presetId);
      if (auto list = stringsOf(keys, place, dropped_)) lists.emplace(presetId, std::move(*list));
    }
    return lists;
  }

  std::vector<MenuBarPreset> presets(const char* key) {
    const json& value = memberOrNull(object_, key);
    std::vector<MenuBarPreset> presets;
    if (!value.is_array()) {
      if (!value.is_null()) dropped_.push_back(pointer(key));
      return presets;
    }
    for (std::size_t index = 0; index < value.size(); ++index) {
      if (auto preset = presetFromJson(value[index])) {
        presets.push_back(std::move(*preset));
      } else {
        dropped_.push_back(pointer(key) + "/" + std::to_string(index));
      }
    }
    return presets;
  }

  // A second tie of one display is left out as well: the first one holds.
  std::vector<DisplayPreset> displayPresets(const char* key) {
    const json& value = memberOrNull(object_, key);
    std::vector<DisplayPreset> ties;
    if (!value.is_array()) {
      if (!value.is_null()) dropped_.push_back(pointer(key));
      return ties;
    }
    for (std::size_t index = 0; index < value.size(); ++index) {
      auto tie = displayPresetFromJson(value[index]);
      if (tie && !presetForDisplay(ties, tie->display)) {
        ties.push_back(std::move(*tie));
      } else {
        dropped_.push_back(pointer(key) + "/" + std::to_string(index));
      }
    }
    return ties;
  }

  // Absent for a file that names none, which counts as the first version; a value that is no
  // version is noted and counts as this one, so that nothing is cleared for an upgrade.
  int schemaVersion() {
    const json& value = memberOrNull(object_, "schemaVersion");
    if (value.is_null()) return kUnversionedSchema;
    if (std::optional<int> version = asInt(value)) return *version;
    dropped_.push_back(pointer("schemaVersion"));
    return kCurrentSchemaVersion;
  }

  std::string otherMembers() const {
    json others = json::object();
    for (const auto& [key, value] : object_.items()) {
      if (std::ranges::find(kKnownKeys, key) == kKnownKeys.end()) others[key] = value;
    }
    return others.empty() ? std::string() : others.dump();
  }

 private:
  static std::string pointer(const char* key) { return std::string("/") + key; }

  const json& object_;
  std::vector<std::string>& dropped_;
};

// An order names each key once (the display ordering maps keys to positions), and a saved
// order becomes `orderedKeys` when its preset is selected, so both keep first occurrences.
std::vector<std::string> withoutRepeats(std::vector<std::string> keys) {
  std::unordered_set<std::string> seen;
  std::erase_if(keys, [&](const std::string& key) { return !seen.insert(key).second; });
  return keys;
}

KeyListsByPreset ordersWithoutRepeats(KeyListsByPreset orders) {
  for (auto& [presetId, keys] : orders) keys = withoutRepeats(std::move(keys));
  return orders;
}

WrenfoldConfig readFields(const json& object, std::vector<std::string>& dropped) {
  const WrenfoldConfig fresh;
  MemberReader reader(object, dropped);
  return WrenfoldConfig{
      .schemaVersion = reader.schemaVersion(),
      .pinnedKeys = reader.strings("pinnedKeys", {}),
      .orderedKeys = withoutRepeats(reader.strings("orderedKeys", {})),
      .hiddenKeys = reader.strings("hiddenKeys", {}),
      .activePresetId = reader.read("activePresetId", asString, fresh.activePresetId),
      .favoritePresetIds = reader.strings("favoritePresetIds", fresh.favoritePresetIds),
      .presetCustomOrders = ordersWithoutRepeats(reader.keyLists("presetCustomOrders")),
      .presetCustomHidden = reader.keyLists("presetCustomHidden"),
      .customPresets = reader.presets("customPresets"),
      .showFloatingBar = reader.read("showFloatingBar", asBool, false),
      .autoApplyOnDrop = reader.read("autoApplyOnDrop", asBool, false),
      .displayPresets = reader.displayPresets("displayPresets"),
      .otherMembers = reader.otherMembers(),
  };
}

// Lists of item keys from before version 4 are dropped rather than reinterpreted; presets,
// favourites and the switches name no items and are kept.
void upgradeFromOldSchema(WrenfoldConfig& config) {
  if (config.schemaVersion > kLastSchemaWithOldKeys) return;
  config.schemaVersion = kCurrentSchemaVersion;
  config.pinnedKeys.clear();
  config.orderedKeys.clear();
  config.hiddenKeys.clear();
  config.presetCustomOrders.clear();
  config.presetCustomHidden.clear();
}

json presetsToJson(const std::vector<MenuBarPreset>& presets) {
  json array = json::array();
  for (const MenuBarPreset& preset : presets) array.push_back(presetToJson(preset));
  return array;
}

}  // namespace

std::vector<std::string> defaultFavoritePresetIds() {
  return {"studio-my-apps", "teaching-clean", "daw-audio-tracking", "dev-agent-fleet"};
}

std::optional<WrenfoldConfig> decodeWrenfoldConfig(std::string_view text,
                                                   std::vector<std::string>* dropped) {
  const json parsed = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) return std::nullopt;
  std::vector<std::string> droppedHere;
  WrenfoldConfig config = readFields(parsed, droppedHere);
  if (dropped) *dropped = std::move(droppedHere);
  upgradeFromOldSchema(config);
  return config;
}

std::string encodeWrenfoldConfig(const WrenfoldConfig& config) {
  json object = {
      {"schemaVersion", config.schemaVersion},
      {"pinnedKeys", config.pinnedKeys},
      {"orderedKeys", config.orderedKeys},
      {"hiddenKeys", config.hiddenKeys},
      {"activePresetId", config.activePresetId},
      {"favoritePresetIds", config.favoritePresetIds},
      {"presetCustomOrders", config.presetCustomOrders},
      {"presetCustomHidden", config.presetCustomHidden},
      {"customPresets", presetsToJson(config.customPresets)},
      {"showFloatingBar", config.showFloatingBar},
      {"autoApplyOnDrop", config.autoApplyOnDrop},
  };
  if (!config.displayPresets.empty()) {
    json ties = json::array();
    for (const DisplayPreset& tie : config.displayPresets) ties.push_back(displayPresetToJson(tie));
    object["displayPresets"] = std::move(ties);
  }
  const json others = json::parse(config.otherMembers, nullptr, /*allow_exceptions=*/false);
  if (others.is_object()) {
    for (const auto& [key, value] : others.items()) {
      if (!object.contains(key)) object[key] = value;
    }
  }
  return toCompactJson(object);
}

}  // namespace wrenfold

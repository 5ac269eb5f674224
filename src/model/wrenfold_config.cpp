#include "model/wrenfold_config.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include <nlohmann/json.hpp>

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

std::optional<KeyListsByPreset> asKeyListsByPreset(const json& value) {
  if (!value.is_object()) return std::nullopt;
  KeyListsByPreset lists;
  for (const auto& [presetId, keys] : value.items()) {
    std::optional<std::vector<std::string>> list = asStringArray(keys);
    if (!list) return std::nullopt;
    lists.emplace(presetId, std::move(*list));
  }
  return lists;
}

std::optional<std::vector<MenuBarPreset>> asPresets(const json& value) {
  if (!value.is_array()) return std::nullopt;
  std::vector<MenuBarPreset> presets;
  for (const json& element : value) {
    std::optional<MenuBarPreset> preset = presetFromJson(element);
    if (!preset) return std::nullopt;
    presets.push_back(std::move(*preset));
  }
  return presets;
}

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

WrenfoldConfig readFields(const json& object) {
  const WrenfoldConfig fresh;
  auto stringList = [&](const char* key, const std::vector<std::string>& fallback) {
    return asStringArray(memberOrNull(object, key)).value_or(fallback);
  };
  auto keyLists = [&](const char* key) {
    return asKeyListsByPreset(memberOrNull(object, key)).value_or(KeyListsByPreset{});
  };
  return WrenfoldConfig{
      .schemaVersion = asInt(memberOrNull(object, "schemaVersion")).value_or(kUnversionedSchema),
      .pinnedKeys = stringList("pinnedKeys", {}),
      .orderedKeys = withoutRepeats(stringList("orderedKeys", {})),
      .hiddenKeys = stringList("hiddenKeys", {}),
      .activePresetId =
          asString(memberOrNull(object, "activePresetId")).value_or(fresh.activePresetId),
      .favoritePresetIds = stringList("favoritePresetIds", fresh.favoritePresetIds),
      .presetCustomOrders = ordersWithoutRepeats(keyLists("presetCustomOrders")),
      .presetCustomHidden = keyLists("presetCustomHidden"),
      .customPresets =
          asPresets(memberOrNull(object, "customPresets")).value_or(std::vector<MenuBarPreset>{}),
      .showFloatingBar = asBool(memberOrNull(object, "showFloatingBar")).value_or(false),
      .autoApplyOnDrop = asBool(memberOrNull(object, "autoApplyOnDrop")).value_or(false),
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

std::optional<WrenfoldConfig> decodeWrenfoldConfig(std::string_view text) {
  const json parsed = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) return std::nullopt;
  WrenfoldConfig config = readFields(parsed);
  upgradeFromOldSchema(config);
  return config;
}

std::string encodeWrenfoldConfig(const WrenfoldConfig& config) {
  const json object = {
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
  return toCompactJson(object);
}

}  // namespace wrenfold

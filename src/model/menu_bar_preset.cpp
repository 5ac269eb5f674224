#include "model/menu_bar_preset.h"

#include <nlohmann/json.hpp>

#include "base/ascii_case.h"
#include "model/json_fields.h"
#include "model/preset_catalog.h"

namespace wrenfold {
namespace {

constexpr std::string_view kCustomBadge = "CUSTOM";

std::vector<std::string> stringArrayOrEmpty(const nlohmann::json& object, const char* key) {
  return asStringArray(memberOrNull(object, key)).value_or(std::vector<std::string>{});
}

}  // namespace

nlohmann::json presetToJson(const MenuBarPreset& preset) {
  return {
      {"id", preset.id},
      {"name", preset.name},
      {"category", preset.category},
      {"subtitle", preset.subtitle},
      {"badge", preset.badge},
      {"prioritizedKeys", preset.prioritizedKeys},
      {"hiddenMatchers", preset.hiddenMatchers},
      {"hideControlCenterModules", preset.hideControlCenterModules},
  };
}

std::optional<MenuBarPreset> presetFromJson(const nlohmann::json& object) {
  std::optional<std::string> id = asString(memberOrNull(object, "id"));
  std::optional<std::string> name = asString(memberOrNull(object, "name"));
  if (!id || !name) return std::nullopt;
  return MenuBarPreset{
      .id = std::move(*id),
      .name = std::move(*name),
      .category = asString(memberOrNull(object, "category")).value_or(std::string(kCustomCategory)),
      .subtitle = asString(memberOrNull(object, "subtitle")).value_or(""),
      .badge = asString(memberOrNull(object, "badge")).value_or(std::string(kCustomBadge)),
      .prioritizedKeys = stringArrayOrEmpty(object, "prioritizedKeys"),
      .hiddenMatchers = stringArrayOrEmpty(object, "hiddenMatchers"),
      .hideControlCenterModules = stringArrayOrEmpty(object, "hideControlCenterModules"),
  };
}

bool hiddenMatcherMatches(std::string_view matcher, const MenuBarItemFields& item) {
  if (containsIgnoringAsciiCase(item.id, matcher) ||
      containsIgnoringAsciiCase(item.bundleId, matcher) ||
      containsIgnoringAsciiCase(item.appName, matcher) ||
      containsIgnoringAsciiCase(item.itemDescription, matcher)) {
    return true;
  }
  return item.controlCenterDefaultsKey &&
         asciiLowercased(*item.controlCenterDefaultsKey) == asciiLowercased(matcher);
}

}  // namespace wrenfold

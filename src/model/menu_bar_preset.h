#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/item_record.h"

namespace wrenfold {

struct MenuBarPreset {
  std::string id;
  std::string name;
  std::string category;
  std::string subtitle;
  std::string badge;
  std::vector<std::string> prioritizedKeys;
  std::vector<std::string> hiddenMatchers;
  std::vector<std::string> hideControlCenterModules;

  friend bool operator==(const MenuBarPreset&, const MenuBarPreset&) = default;
};

nlohmann::json presetToJson(const MenuBarPreset& preset);
// Absent when `id` or `name` is missing or not a string; other keys fall back one by one.
std::optional<MenuBarPreset> presetFromJson(const nlohmann::json& object);

// The hidden-matcher rule: case-insensitive substring of id, bundle identifier, application
// name or description, or exact (case-insensitive) module key. The title is never consulted.
bool hiddenMatcherMatches(std::string_view matcher, const MenuBarItemFields& item);

}  // namespace wrenfold

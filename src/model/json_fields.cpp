#include "model/json_fields.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace wrenfold {

const nlohmann::json& memberOrNull(const nlohmann::json& object, const char* key) {
  static const nlohmann::json kNull;
  if (!object.is_object()) return kNull;
  const auto found = object.find(key);
  return found == object.end() ? kNull : *found;
}

std::optional<std::string> asString(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

std::optional<std::vector<std::string>> asStringArray(const nlohmann::json& value) {
  if (!value.is_array()) return std::nullopt;
  if (!std::ranges::all_of(value, [](const nlohmann::json& e) { return e.is_string(); })) {
    return std::nullopt;
  }
  return value.get<std::vector<std::string>>();
}

}  // namespace wrenfold

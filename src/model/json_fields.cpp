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

std::optional<std::vector<std::string>> stringsOf(const nlohmann::json& value,
                                                  const std::string& pointer,
                                                  std::vector<std::string>& dropped) {
  if (!value.is_array()) {
    if (!value.is_null()) dropped.push_back(pointer);
    return std::nullopt;
  }
  std::vector<std::string> strings;
  for (std::size_t index = 0; index < value.size(); ++index) {
    if (value[index].is_string()) {
      strings.push_back(value[index].get<std::string>());
    } else {
      dropped.push_back(pointer + "/" + std::to_string(index));
    }
  }
  return strings;
}

std::string pointerToken(const std::string& key) {
  std::string token;
  for (char c : key) {
    if (c == '~') {
      token += "~0";
    } else if (c == '/') {
      token += "~1";
    } else {
      token += c;
    }
  }
  return token;
}

}  // namespace wrenfold

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace wrenfold {

// Typed reads of stored JSON. A missing key, a null and a value of another type all read as
// absent, so each caller applies its own fallback in one place.

// The member `key` of `object`, or null when `object` is not an object or lacks the key.
const nlohmann::json& memberOrNull(const nlohmann::json& object, const char* key);

std::optional<std::string> asString(const nlohmann::json& value);

// Taken whole or not at all: one element that is not a string makes the whole array absent.
std::optional<std::vector<std::string>> asStringArray(const nlohmann::json& value);

// The strings of an array, each taken on its own: an element of another type is left out and
// its JSON pointer (`pointer` + "/" + index) added to `dropped`. A value that is no array reads
// as absent, and is reported too unless it is null.
std::optional<std::vector<std::string>> stringsOf(const nlohmann::json& value,
                                                  const std::string& pointer,
                                                  std::vector<std::string>& dropped);

// `key` as a JSON pointer token ("~" and "/" escaped).
std::string pointerToken(const std::string& key);

}  // namespace wrenfold

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace wrenfold {

// Compact JSON as the platform's standard encoder writes it: no whitespace, UTF-8 kept as is,
// every "/" escaped as "\/". Invalid UTF-8 in strings is replaced rather than failing the write.
std::string toCompactJson(const nlohmann::json& value);

}  // namespace wrenfold

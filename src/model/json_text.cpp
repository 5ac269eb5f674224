#include "model/json_text.h"

#include <nlohmann/json.hpp>

namespace wrenfold {

std::string toCompactJson(const nlohmann::json& value) {
  const std::string compact =
      value.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
  // Compact JSON has no whitespace and no "/" outside strings, so every "/" here is inside a
  // string and may be escaped textually.
  std::string escaped;
  escaped.reserve(compact.size());
  for (const char c : compact) {
    if (c == '/') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

}  // namespace wrenfold

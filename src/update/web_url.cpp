#include "update/web_url.h"

#include <cctype>

#include "model/ascii_case.h"

namespace wrenfold {
namespace {

constexpr std::string_view kAllowedMarks = "-._~:/?#[]@!$&'()*+,;=";

bool isAllowed(unsigned char c) {
  return std::isalnum(c) || kAllowedMarks.find(c) != kAllowedMarks.npos;
}

bool hasValidCharacters(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '%') {
      if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
          !std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
        return false;
      }
      i += 2;
    } else if (c >= 0x80 || !isAllowed(c)) {
      return false;
    }
  }
  return true;
}

std::string_view afterScheme(std::string_view text) {
  const std::string lowered = asciiLowercased(text.substr(0, 8));
  if (lowered.starts_with("https://")) return text.substr(8);
  if (lowered.starts_with("http://")) return text.substr(7);
  return {};
}

}  // namespace

bool isWebURL(std::string_view text) {
  const std::string_view rest = afterScheme(text);
  const std::size_t hostEnd = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, hostEnd);
  return !authority.empty() && authority.find('@') == std::string_view::npos &&
         hasValidCharacters(text);
}

}  // namespace wrenfold

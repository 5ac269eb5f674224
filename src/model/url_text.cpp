#include "model/url_text.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/ascii_case.h"

namespace wrenfold {
namespace {

constexpr std::string_view kAllowedMarks = "-._~:/?#[]@!$&'()*+,;=";

bool isAllowed(unsigned char c) {
  return c < 0x80 &&
         (std::isalnum(c) || kAllowedMarks.find(static_cast<char>(c)) != kAllowedMarks.npos);
}

bool isHexDigitAt(std::string_view text, std::size_t index) {
  return index < text.size() && std::isxdigit(static_cast<unsigned char>(text[index]));
}

bool hasValidCharacters(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '%') {
      if (!isHexDigitAt(text, i + 1) || !isHexDigitAt(text, i + 2)) return false;
      i += 2;
    } else if (!isAllowed(c)) {
      return false;
    }
  }
  return true;
}

bool hasScheme(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == 0 || colon == std::string_view::npos ||
      !std::isalpha(static_cast<unsigned char>(text[0]))) {
    return false;
  }
  return std::ranges::all_of(text.substr(0, colon), [](unsigned char c) {
    return std::isalnum(c) || c == '+' || c == '-' || c == '.';
  });
}

std::string_view afterWebScheme(std::string_view text) {
  const std::string lowered = asciiLowercased(text.substr(0, 8));
  if (lowered.starts_with("https://")) return text.substr(8);
  if (lowered.starts_with("http://")) return text.substr(7);
  return {};
}

}  // namespace

bool isWellFormedURL(std::string_view text) { return hasScheme(text) && hasValidCharacters(text); }

bool isWebURL(std::string_view text) {
  const std::string_view rest = afterWebScheme(text);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  return !authority.empty() && authority.find('@') == std::string_view::npos &&
         hasValidCharacters(text);
}

}  // namespace wrenfold

#include "model/ascii_case.h"

#include <algorithm>

namespace wrenfold {

std::string asciiLowercased(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lowered;
}

bool containsIgnoringAsciiCase(std::string_view text, std::string_view needle) {
  return asciiLowercased(text).find(asciiLowercased(needle)) != std::string::npos;
}

}  // namespace wrenfold

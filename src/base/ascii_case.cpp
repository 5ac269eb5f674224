#include "base/ascii_case.h"

#include <algorithm>

namespace wrenfold {

namespace {

char lowercased(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string asciiLowercased(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), lowercased);
  return lowered;
}

bool equalsIgnoringAsciiCase(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, {}, lowercased, lowercased);
}

// Compared in place: scans and inference ask this of every item many times over, and making
// lower-cased copies of both texts cost more than the search.
bool containsIgnoringAsciiCase(std::string_view text, std::string_view needle) {
  return needle.empty() || !std::ranges::search(text, needle, {}, lowercased, lowercased).empty();
}

}  // namespace wrenfold

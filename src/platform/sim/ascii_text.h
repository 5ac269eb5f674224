#pragma once

#include <string>
#include <string_view>

namespace wrenfold::sim {

// Comparisons the Mac makes without regard to case: bundle identifiers in Launch Services,
// AppleScript's "is" between texts, the values "defaults" accepts for booleans.
std::string lowercasedAscii(std::string_view text);
bool equalsIgnoringAsciiCase(std::string_view left, std::string_view right);

}  // namespace wrenfold::sim

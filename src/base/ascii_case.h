#pragma once

#include <string>
#include <string_view>

namespace wrenfold {

// Lower-cases ASCII letters only; other bytes pass through unchanged. Every text the key and
// matcher rules look for is ASCII, so a non-ASCII capital in an item's name stays as it is
// and only meets a matcher written with the same capital.
std::string asciiLowercased(std::string_view text);

// Whether the two texts are equal once lower-cased as above.
bool equalsIgnoringAsciiCase(std::string_view left, std::string_view right);

// Whether `text`, lower-cased as above, contains `needle` lower-cased the same way.
bool containsIgnoringAsciiCase(std::string_view text, std::string_view needle);

}  // namespace wrenfold

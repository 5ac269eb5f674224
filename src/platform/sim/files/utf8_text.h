#pragma once

#include <string_view>

namespace wrenfold::sim {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing past
// U+10FFFF. What the Mac's text types can hold, and what JSON can carry.
bool isValidUtf8(std::string_view text);

}  // namespace wrenfold::sim

#pragma once

#include <string>
#include <string_view>

namespace wrenfold {

// A version as releases write it, without the "v", "V" and spaces that may surround it.
std::string trimmedVersion(std::string_view text);

// Whether version text `a` is newer than `b`. Dotted decimal numbers are compared position by
// position, a missing position counting as 0; pieces that are not plain numbers ("3-beta") are
// skipped and the following pieces move up. Two texts without any number are never newer.
bool isVersionNewer(std::string_view a, std::string_view b);

}  // namespace wrenfold

#pragma once

#include <string>
#include <string_view>

namespace wrenfold {

// A version as releases write it, without the "v", "V" and spaces that may surround it.
std::string trimmedVersion(std::string_view text);

// Whether a release's version reads as dotted decimal numbers through and through ("1.2.10"),
// each fitting 64 bits. A release naming any other version ("0.9.1-beta", a 23-digit part) is
// refused rather than compared, since comparing it would skip what it says.
bool isReleaseVersion(std::string_view text);

// Whether version text `a` is newer than `b`. Dotted decimal numbers are compared position by
// position, a missing position counting as 0; pieces that are not plain numbers ("3-beta") are
// skipped and the following pieces move up. Two texts without any number are never newer.
bool isVersionNewer(std::string_view a, std::string_view b);

}  // namespace wrenfold

#pragma once

#include <cmath>
#include <cstdint>

namespace wrenfold {

// A number from the Mac or a file as a whole number for text and ids: truncated toward zero and
// held within ±2^53, where every whole number is still exact; NaN reads as 0. Casting an
// infinite or huge double straight to an integer is undefined.
inline std::int64_t clampedWholeNumber(double value) {
  constexpr double kLimit = 9007199254740992.0;  // 2^53
  if (std::isnan(value)) return 0;
  return static_cast<std::int64_t>(std::trunc(std::fmax(-kLimit, std::fmin(kLimit, value))));
}

}  // namespace wrenfold

#include "base/byte_count.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace wrenfold {

std::string byteCountText(std::uintmax_t bytes) {
  if (bytes < 1000) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
  constexpr std::array<const char*, 5> kUnits = {"KB", "MB", "GB", "TB", "PB"};
  double value = static_cast<double>(bytes) / 1000;
  std::size_t unit = 0;
  // Rounded as it will be shown, so 999,999 bytes reads "1.0 MB" and not "1000 KB".
  while (unit + 1 < kUnits.size() && std::round(value) >= 1000) {
    value /= 1000;
    ++unit;
  }
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), value < 9.95 ? "%.1f %s" : "%.0f %s", value,
                kUnits[unit]);
  return text.data();
}

}  // namespace wrenfold

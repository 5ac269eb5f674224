#pragma once

#include <cstdint>
#include <string>

namespace wrenfold {

// A size as the Finder writes it, in powers of 1000: "0 bytes", "512 bytes", "4.1 KB", "36 MB".
// Below ten of a unit it keeps one decimal.
std::string byteCountText(std::uintmax_t bytes);

}  // namespace wrenfold

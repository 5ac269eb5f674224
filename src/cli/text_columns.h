#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wrenfold {

// `text` followed by spaces up to `columns` characters, counting characters rather than bytes,
// so that labels such as "Wi‑Fi" or "SwiftBar · Murmur" keep a table's columns straight. Text
// at least that long gets a single space.
std::string paddedColumn(std::string_view text, std::size_t columns);

}  // namespace wrenfold

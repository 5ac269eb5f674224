#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wrenfold::sim {

// Formats a local time, in whole seconds since 1970-01-01 00:00 of the local calendar, with a
// Unicode date pattern in en_US. Understands the fields E, M (and L), d, y, h, H, m, s and a;
// text in single quotes is literal ('' is one quote), and so is every other character,
// including letters of fields it does not know.
std::string formatDatePattern(std::int64_t localSeconds, std::string_view pattern);

}  // namespace wrenfold::sim

#pragma once

#include <string>
#include <string_view>

namespace wrenfold {

// A favourite's name as its chip shows it: cut before its first " (", with the catalog's three
// longest names shortened ("DAW & Audio Tracking Mode" reads "DAW & Audio").
std::string favoriteChipName(std::string_view presetName);

}  // namespace wrenfold

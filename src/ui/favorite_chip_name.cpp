#include "ui/favorite_chip_name.h"

#include <array>
#include <utility>

namespace wrenfold {

std::string favoriteChipName(std::string_view presetName) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kShortNames{{
      {"DAW & Audio Tracking Mode", "DAW & Audio"},
      {"Dev & Agent Fleet", "Dev & Agents"},
      {"Teaching & Screen-Share", "Teaching Clean"},
  }};
  std::string name(presetName.substr(0, presetName.find(" (")));
  for (const auto& [longName, shortName] : kShortNames) {
    if (const auto at = name.find(longName); at != std::string::npos) {
      name.replace(at, longName.size(), shortName);
    }
  }
  return name;
}

}  // namespace wrenfold

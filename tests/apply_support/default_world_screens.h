#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/scenario/scenario.h"

namespace wrenfold::testing {

// The screens the apply is tested and measured on, by name: "1024" (1024 x 768), "1512-notch"
// (the default laptop's own, with its notch), "1920" (1920 x 1080) and "3840" (3840 x 2160).
// Only the default laptop's has a notch.
std::vector<std::string> screenNames();

inline constexpr char kDefaultScreenName[] = "1512-notch";

// The default scenario's Mac with its menu bar laid out on the named screen. The frontmost
// application's menus end where they end on the default screen: an application's menus do not
// widen with the display. Throws std::out_of_range for a name not in screenNames().
sim::Scenario defaultScenarioOnScreen(std::string_view screenName);

}  // namespace wrenfold::testing

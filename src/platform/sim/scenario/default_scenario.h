#pragma once

#include <string_view>

namespace wrenfold::sim {

// The simulated Mac the program starts with: scenarios/default.json, compiled in.
std::string_view defaultScenarioText();

// The name loading messages give the default scenario.
inline constexpr char kDefaultScenarioName[] = "default scenario";

}  // namespace wrenfold::sim

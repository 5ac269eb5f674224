#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/preferences.h"

namespace wrenfold::sim {

// Something the simulated Mac did that a test or a user may want to see afterwards.
struct SimEvent {
  double time = 0;  // seconds since 1970, on the Mac's clock
  std::string kind;
  std::vector<std::string> detail;
  friend bool operator==(const SimEvent&, const SimEvent&) = default;
};

// The state of the simulated Mac: what a scenario describes and what a running world saves.
struct World {
  std::string userName = "ivarrow";
  bool accessibilityTrusted = false;
  // Whether the user grants the permission when the system asks for it.
  bool trustPromptGrants = false;
  // User defaults: domain ("com.apple.controlcenter") to key to value.
  std::map<std::string, std::map<std::string, PreferenceValue>> preferences;
  std::vector<SimEvent> events;
};

}  // namespace wrenfold::sim

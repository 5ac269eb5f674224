#pragma once

#include <string_view>

#include "apply_support/default_world_screens.h"
#include "scenario_mac.h"

namespace wrenfold {

// The default laptop's simulated Mac, which can stand on any of the screens the apply is tested
// on.
class DefaultLaptopMac : public ScenarioMac {
 public:
  explicit DefaultLaptopMac(std::string_view screenName = testing::kDefaultScreenName);
};

}  // namespace wrenfold

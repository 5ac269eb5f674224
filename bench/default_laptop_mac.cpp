#include "default_laptop_mac.h"

namespace wrenfold {

DefaultLaptopMac::DefaultLaptopMac(std::string_view screenName)
    : ScenarioMac(testing::defaultScenarioOnScreen(screenName)) {}

}  // namespace wrenfold

#include "update/update_settings.h"

#include <algorithm>

namespace wrenfold {

TernUpdateSettings updateSettingsFromLaunch(const std::vector<std::string>& arguments,
                                            const EnvironmentLookup& environment) {
  TernUpdateSettings settings;
  settings.simulateOutOfDate =
      std::ranges::find(arguments, kSimulateOutOfDateArgument) != arguments.end() ||
      environment(kSimulateOutOfDateVariable) == "1";
  if (const auto baseURL = environment(kUpdateBaseURLVariable)) {
    settings.baseURL = updateBaseURLOrDefault(*baseURL);
  }
  return settings;
}

}  // namespace wrenfold

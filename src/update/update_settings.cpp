#include "update/update_settings.h"

#include <algorithm>
#include <cstdlib>

namespace wrenfold {

EnvironmentLookup processEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return value;
  };
}

UpdateSettings updateSettingsFromLaunch(const std::vector<std::string>& arguments,
                                        const EnvironmentLookup& environment) {
  UpdateSettings settings;
  settings.simulateOutOfDate =
      std::ranges::find(arguments, kSimulateOutOfDateArgument) != arguments.end() ||
      environment(kSimulateOutOfDateVariable) == "1" ||
      environment(kEarlierSimulateOutOfDateVariable) == "1";
  if (const auto baseURL = environment(kUpdateBaseURLVariable)) {
    settings.baseURL = updateBaseURLOrDefault(*baseURL);
  }
  return settings;
}

}  // namespace wrenfold

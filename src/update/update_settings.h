#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "update/update_endpoints.h"

namespace wrenfold {

inline constexpr std::string_view kSimulateOutOfDateArgument = "--simulate-out-of-date";
inline constexpr std::string_view kSimulateOutOfDateVariable = "WRENFOLD_SIMULATE_OUT_OF_DATE";
// The name earlier releases read, still honoured so that scripts written for them keep working.
inline constexpr std::string_view kEarlierSimulateOutOfDateVariable = "TERN_SIMULATE_OUT_OF_DATE";

// What the update checker is told at its construction, rather than reading the process's
// arguments and environment itself.
struct UpdateSettings {
  // The running version; when absent, the running bundle's "CFBundleShortVersionString".
  std::optional<std::string> currentVersion;
  // The maker's host (see UpdateEndpoints).
  std::string baseURL = std::string(kDefaultUpdateBaseURL);
  // Pretend a newer release is known, without any request or timer.
  bool simulateOutOfDate = false;
  // Asks the application to quit once the replacement script runs.
  std::function<void()> terminateApplication;
};

// The value of an environment variable, or absent when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The environment of this process.
EnvironmentLookup processEnvironment();

// The launch's part of the settings: the simulation switch ("--simulate-out-of-date" among the
// arguments, or "WRENFOLD_SIMULATE_OUT_OF_DATE" or "TERN_SIMULATE_OUT_OF_DATE" set to "1") and
// the maker's host, which
// "WRENFOLD_UPDATE_BASE_URL" may replace when it holds an http or https URL.
UpdateSettings updateSettingsFromLaunch(const std::vector<std::string>& arguments,
                                        const EnvironmentLookup& environment);

}  // namespace wrenfold

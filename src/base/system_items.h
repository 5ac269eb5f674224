#pragma once

#include <string_view>

namespace wrenfold {

// The bundles whose items the program treats apart: its own, and the macOS components that put
// items into the menu bar themselves.
inline constexpr std::string_view kWrenfoldBundleId = "com.emberline.wrenfold";
inline constexpr std::string_view kControlCenterBundleId = "com.apple.controlcenter";
inline constexpr std::string_view kSpotlightBundleId = "com.apple.Spotlight";
inline constexpr std::string_view kInputMenuBundleId = "com.apple.TextInputMenuAgent";
// Control Center's modules are keyed by this prefix and the module's key ("WiFi").
inline constexpr std::string_view kControlCenterKeyPrefix = "com.apple.controlcenter::";

}  // namespace wrenfold

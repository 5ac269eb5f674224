#pragma once

#include "base/system_items.h"
#include "platform/sim/world.h"

namespace wrenfold::sim {

inline constexpr char kInputMenuDomain[] = "com.apple.TextInputMenu";

// Whether Control Center puts the module in the menu bar when it starts. The user-scope
// "NSStatusItem Visible <key>" bool decides; without it the current-host "<key>" integer does
// (18 shows, 8 hides); without either, the module's default.
bool isModuleShown(const World& world, const ControlCenterModule& module);

// Whether the input-menu agent shows its item when it starts: unless "visible" in its domain is
// false in either scope.
bool isInputMenuShown(const World& world);

}  // namespace wrenfold::sim

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/sim/world.h"

namespace wrenfold::sim {

// The preferences domain of an application: its bundle identifier, or its name without one.
std::string preferencesDomainOf(const AppDefinition& app);

// Starts a process for the application (a new pid) and lets it create its status items.
std::int32_t launchApplication(World& world, const AppDefinition& app, double now);

// Ends a process: its status items leave the menu bar. `force` ends even an application that
// ignores the ordinary request. Whether the process ended.
bool endApplication(World& world, std::int32_t pid, bool force, double now);

// A signal ends the process whatever it does with requests; launchd starts the system agents it
// keeps alive (Control Center, the input menu) again at once. Whether the process existed.
bool killApplication(World& world, std::int32_t pid, double now);

// "killall ControlCenter": the process comes back with a new pid (it starts even when it was not
// running), and the modules the Control Center preferences show get new windows at their
// preferred positions.
void restartControlCenter(World& world, double now);

}  // namespace wrenfold::sim

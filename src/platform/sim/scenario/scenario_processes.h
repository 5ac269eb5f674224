#pragma once

#include <string>

#include "platform/sim/scenario/scenario_json.h"
#include "platform/sim/world.h"

namespace wrenfold::sim {

// The running processes. Each names an installed application by bundle path or bundle
// identifier, or defines its own; those without a pid are numbered from `world.nextPid` on,
// which is left past every pid in use, this program's included. Needs `world.installedApps` and
// `world.programPid`.
void readApplications(const JsonValue& value, const std::string& home, World& world);
Json writeApplications(const World& world);

// The status-item windows from right to left. Each names its owner by pid, bundle identifier or
// name, and its item by autosave name (a module key for Control Center) or defines it; windows
// without a number are numbered from `world.nextWindowNumber` on. Needs the processes and the
// Control Center modules.
void readStatusItems(const JsonValue& value, World& world);
Json writeStatusItems(const World& world);

}  // namespace wrenfold::sim

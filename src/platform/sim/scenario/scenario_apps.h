#pragma once

#include <string>

#include "platform/sim/scenario/scenario_json.h"
#include "platform/sim/world.h"

namespace wrenfold::sim {

// A status item as its owner creates it. Keys the scenario leaves out keep the values of
// `defaults`.
StatusItemTemplate readStatusItemTemplate(const JsonValue& value, StatusItemTemplate defaults);
Json writeStatusItemTemplate(const StatusItemTemplate& item);

// An application: its executable defaults to "Contents/MacOS/<name>" in its bundle, and its
// status items without an autosave name are "Item-0", "Item-1"… as AppKit names them.
AppDefinition readAppDefinition(const JsonValue& value, const std::string& home);
Json writeAppDefinition(const AppDefinition& app);

// A Control Center module: its window is titled by its key ("BentoBox-0" for Control Center
// itself), which is also its autosave name unless the scenario says otherwise.
ControlCenterModule readControlCenterModule(const JsonValue& value);
Json writeControlCenterModule(const ControlCenterModule& module);

}  // namespace wrenfold::sim

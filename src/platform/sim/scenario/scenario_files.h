#pragma once

#include <vector>

#include "platform/sim/scenario/scenario.h"
#include "platform/sim/scenario/scenario_json.h"

namespace wrenfold::sim {

// The scenario's "files": directories, text files, property lists (XML or binary) and app
// bundles, the last built from the definition of the application with that bundle path. Each
// comes out as the directories and files to lay down, in order. Needs the applications.
std::vector<ScenarioFile> readScenarioFiles(const JsonValue& value, const World& world);

}  // namespace wrenfold::sim

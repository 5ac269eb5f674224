#pragma once

#include <string>
#include <vector>

#include "platform/external_tools.h"

namespace wrenfold {

// Runs "/usr/bin/defaults" with the arguments and waits; a tool that cannot start is ignored.
void writeDefaults(ExternalTools& tools, const std::vector<std::string>& arguments);

// Writes the three Control Center preferences that show or hide a module, then restarts
// Control Center so that it reads them.
void writeControlCenterModuleVisibility(ExternalTools& tools, const std::string& moduleKey,
                                        bool visible);

}  // namespace wrenfold

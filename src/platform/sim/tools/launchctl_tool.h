#pragma once

#include <string>
#include <vector>

#include "platform/sim/world.h"

namespace wrenfold::sim {

// "/bin/launchctl bootout gui/<uid> <plist path>": unloads the jobs loaded from that property
// list in the user's domain. Exit 0; 5 when no such job is loaded (or the domain is another
// user's); 64 for any other usage.
int runLaunchctl(World& world, const std::vector<std::string>& arguments, double now);

}  // namespace wrenfold::sim

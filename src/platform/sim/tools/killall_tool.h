#pragma once

#include <string>
#include <vector>

#include "platform/sim/world.h"

namespace wrenfold::sim {

// "/usr/bin/killall NAME": signals every process of that name (its executable's or its
// application's), which ends it even when it ignores quit requests; launchd brings back the
// agents it keeps alive. Exit 1 when nothing matched or the usage is wrong.
int runKillall(World& world, const std::vector<std::string>& arguments, double now);

}  // namespace wrenfold::sim

#pragma once

#include <string>
#include <vector>

#include "platform/sim/world.h"

namespace wrenfold::sim {

// "/usr/bin/osascript -e SCRIPT" for the login-item delete script: the login items whose name
// is one of the script's names (compared as AppleScript compares text, without regard to case)
// are removed. Any other script is not run: an "osascript-refused" event and exit 1.
int runOsascript(World& world, const std::vector<std::string>& arguments, double now);

}  // namespace wrenfold::sim

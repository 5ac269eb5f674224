#pragma once

#include <string>
#include <vector>

#include "platform/sim/world.h"

namespace wrenfold::sim {

// "/usr/bin/defaults" over the world's preferences:
//   [-currentHost] write DOMAIN KEY (-int N | -bool B | -float F | -string S | VALUE)
//   [-currentHost] read DOMAIN [KEY]
//   [-currentHost] delete DOMAIN [KEY]
// A plain VALUE is written as text. The exit status: 0, or 1 for bad usage, a value that does
// not parse as its type, or a domain or key that does not exist.
int runDefaults(World& world, const std::vector<std::string>& arguments);

}  // namespace wrenfold::sim

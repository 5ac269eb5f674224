#pragma once

#include <string>
#include <vector>

#include "platform/sim/simulated_mac.h"

namespace wrenfold::sim {

// "/usr/bin/ditto -x -k ZIP DEST": extracts the zip archive into DEST (made when missing), both
// Mac paths. An archive with an entry that would land outside DEST (absolute, climbing, through
// a symbolic link it or DEST holds) is not extracted at all: a "ditto-refused" event and exit 1.
// Exit 1 too for any other usage or an archive that cannot be read.
int runDitto(SimulatedMac& mac, const std::vector<std::string>& arguments);

}  // namespace wrenfold::sim

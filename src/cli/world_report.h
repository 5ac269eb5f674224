#pragma once

#include <cstddef>
#include <iosfwd>
#include <nlohmann/json.hpp>

#include "platform/sim/world.h"

namespace wrenfold {

// The simulated Mac as scripts read it: `screen`, `statusItems` right to left (`windowNumber`,
// `ownerPid`, `ownerName`, `bundleId`, `title`, `x`, `y`, `width`, `height`, `onScreen`, …),
// the running `apps` and every entry of the event log as `events`.
nlohmann::json worldToJson(const sim::World& world);

// The same for people: the menu bar right to left, one status item a line, and the last
// `eventCount` events.
void printWorld(std::ostream& out, const sim::World& world, std::size_t eventCount);

}  // namespace wrenfold

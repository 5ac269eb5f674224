#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/sim/world.h"

namespace wrenfold::sim {

// Appends to the event log from inside SimulatedMac::withWorld, where record() would deadlock.
inline void logEvent(World& world, double now, std::string kind,
                     std::vector<std::string> detail = {}) {
  world.events.push_back(SimEvent{now, std::move(kind), std::move(detail)});
}

}  // namespace wrenfold::sim

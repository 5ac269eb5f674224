#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim/world.h"

namespace wrenfold::sim {

// How many of the latest events the log keeps at least; it forgets the older ones in batches,
// so it never holds more than twice as many.
inline constexpr std::size_t kEventsKept = 128;

// Appends to the event log from inside SimulatedMac::withWorld, where record() would deadlock.
inline void logEvent(World& world, double now, std::string kind,
                     std::vector<std::string> detail = {}) {
  if (world.events.size() >= 2 * kEventsKept) {
    world.events.erase(world.events.begin(), world.events.end() - kEventsKept);
  }
  world.events.push_back(SimEvent{now, std::move(kind), std::move(detail)});
  ++world.eventsLogged;
}

}  // namespace wrenfold::sim

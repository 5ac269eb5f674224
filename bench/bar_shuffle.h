#pragma once

#include <cstdint>
#include <random>

#include "platform/sim/simulated_mac.h"

namespace wrenfold {

// The user rearranged the menu bar by hand after the program last looked: every movable item is
// somewhere else, and the arrangement to apply is the one the program still holds.
void shuffleTheBar(sim::SimulatedMac& mac, std::mt19937& random);

// How many events the simulated Mac has logged so far, and how many Command-drags it logged
// since that count; the log itself keeps only the latest events.
std::uint64_t eventsLogged(sim::SimulatedMac& mac);
int dragsLoggedSince(sim::SimulatedMac& mac, std::uint64_t mark);

}  // namespace wrenfold

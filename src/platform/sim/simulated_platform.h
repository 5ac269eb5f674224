#pragma once

#include <memory>

#include "platform/platform.h"
#include "platform/sim/simulated_mac.h"

namespace wrenfold::sim {

// The platform of a program running on `mac`: its files, Accessibility, own preferences and
// time. Every service keeps the Mac alive. Services the simulation does not provide yet are
// left empty.
Platform makeSimulatedPlatform(const std::shared_ptr<SimulatedMac>& mac);

}  // namespace wrenfold::sim

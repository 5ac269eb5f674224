#pragma once

#include <cstdint>
#include <optional>

#include "platform/sim/world.h"

namespace wrenfold::sim {

// Instances of this program on the Mac. The application on this machine is one instance per
// real process, so an instance is running exactly while its process is.

// Starts the instance of the calling process: instances whose process is gone (left by the
// command line, or by an application that crashed) leave the Mac with their items, those still
// running stay, and this one gets a new pid, which becomes the program's.
std::int32_t startProgramInstance(World& world, const HostInstance& self,
                                  const HostProcesses& processes, double now);

// Force-terminating an instance that runs elsewhere on this machine ends its process too.
void endHostProcessOf(const SimApplication& process, HostProcesses& processes);

// The real process of an instance that the application still runs on this Mac, if any.
std::optional<HostInstance> runningApplicationInstance(const World& world,
                                                       const HostProcesses& processes);

}  // namespace wrenfold::sim

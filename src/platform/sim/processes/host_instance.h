#pragma once

#include <cstdint>
#include <optional>

namespace wrenfold::sim {

// A process of this machine that runs an instance of this program: its pid, and when it started
// in clock ticks since boot, so that a process the system has since given the same pid is never
// taken for it.
struct HostInstance {
  std::int32_t pid = 0;
  std::uint64_t startTicks = 0;
  friend bool operator==(const HostInstance&, const HostInstance&) = default;
};

// The process with this pid as it runs now; absent where none runs or the system does not say
// when it started.
std::optional<HostInstance> hostInstanceOf(std::int32_t pid);
std::optional<HostInstance> thisHostInstance();

// Whether the process runs, started when recorded, and runs this program's own executable.
bool isRunningHostInstance(const HostInstance& instance);

// Ends the process with SIGKILL, only when it is such an instance and not the caller. Whatever a
// saved world names, no other process of this machine is ever signalled.
void endHostInstance(const HostInstance& instance);

}  // namespace wrenfold::sim

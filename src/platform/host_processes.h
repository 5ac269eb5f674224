#pragma once

#include <cstdint>
#include <optional>

namespace wrenfold {

// A process of the machine this program runs on that runs an instance of this program: its pid,
// and when it started in clock ticks since boot, so that a process the system has since given
// the same pid is never taken for it.
struct HostInstance {
  std::int32_t pid = 0;
  std::uint64_t startTicks = 0;
  friend bool operator==(const HostInstance&, const HostInstance&) = default;
};

// Which processes of this machine run this program. It is not a service of the Mac: the
// simulated Mac only records which of them runs each instance on it, and asks here whether one
// still runs before it counts the instance as running elsewhere or ends it. Main thread or the
// world's lock; nothing blocks.
class HostProcesses {
 public:
  virtual ~HostProcesses() = default;
  // The calling process; absent where the system does not say when it started.
  [[nodiscard]] virtual std::optional<HostInstance> current() const = 0;
  // The process with this pid as it runs now; absent where none runs.
  [[nodiscard]] virtual std::optional<HostInstance> instanceOf(std::int32_t pid) const = 0;
  // Whether the process runs, started when recorded, and runs this program's own executable.
  [[nodiscard]] virtual bool isRunning(const HostInstance& instance) const = 0;
  // Ends the process, only when it is such an instance and not the caller. Whatever a saved
  // world names, no other process of this machine is ever signalled.
  virtual void end(const HostInstance& instance) = 0;
};

}  // namespace wrenfold

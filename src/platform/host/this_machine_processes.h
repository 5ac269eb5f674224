#pragma once

#include "platform/host_processes.h"

namespace wrenfold {

// The processes of this Linux machine, read from /proc; ending one goes through a process
// descriptor, so a pid taken over in between is never signalled.
class ThisMachineProcesses final : public HostProcesses {
 public:
  std::optional<HostInstance> current() const override;
  std::optional<HostInstance> instanceOf(std::int32_t pid) const override;
  bool isRunning(const HostInstance& instance) const override;
  void end(const HostInstance& instance) override;
};

}  // namespace wrenfold

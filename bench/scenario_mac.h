#pragma once

#include <filesystem>
#include <memory>

#include "platform/platform.h"
#include "platform/sim/scenario/scenario.h"
#include "platform/sim/simulated_mac.h"
#include "platform/sim/virtual_time.h"

namespace wrenfold {

// A scenario's simulated Mac in virtual time, on a directory of its own that goes away with it.
// The directory is in memory where the machine offers one: the simulated disk syncs every file
// it replaces, as a real one does, and on a drive the benchmarks would measure its waits.
class ScenarioMac {
 public:
  explicit ScenarioMac(const sim::Scenario& scenario);
  ~ScenarioMac();
  ScenarioMac(const ScenarioMac&) = delete;
  ScenarioMac& operator=(const ScenarioMac&) = delete;

  const Platform& platform() const { return platform_; }
  sim::SimulatedMac& mac() { return *mac_; }
  sim::VirtualTime& time() { return *time_; }

 private:
  std::filesystem::path root_;
  std::shared_ptr<sim::VirtualTime> time_ = std::make_shared<sim::VirtualTime>();
  std::shared_ptr<sim::SimulatedMac> mac_;
  Platform platform_;
};

}  // namespace wrenfold

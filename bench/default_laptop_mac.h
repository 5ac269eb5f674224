#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "apply_support/default_world_screens.h"
#include "platform/platform.h"
#include "platform/sim/simulated_mac.h"
#include "platform/sim/virtual_time.h"

namespace wrenfold {

// The default laptop's simulated Mac in virtual time, on a directory of its own that goes away
// with it. The directory is in memory where the machine offers one: the simulated disk syncs
// every file it replaces, as a real one does, and on a drive the benchmarks would measure its
// waits. The same Mac can stand on any of the screens the apply is tested on.
class DefaultLaptopMac {
 public:
  explicit DefaultLaptopMac(std::string_view screenName = testing::kDefaultScreenName);
  ~DefaultLaptopMac();
  DefaultLaptopMac(const DefaultLaptopMac&) = delete;
  DefaultLaptopMac& operator=(const DefaultLaptopMac&) = delete;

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

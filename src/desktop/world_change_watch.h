#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/sim/simulated_mac.h"

namespace wrenfold {

// Runs `onChange` on the thread of `context` after the simulated Mac's world has changed; any
// number of changes made before it runs (from any thread) run it once. Nothing runs while the
// world stays as it is, so an idle program does no work for it.
class WorldChangeWatch {
 public:
  WorldChangeWatch(std::shared_ptr<sim::SimulatedMac> mac, QObject* context,
                   std::function<void()> onChange);
  ~WorldChangeWatch();
  WorldChangeWatch(const WorldChangeWatch&) = delete;
  WorldChangeWatch& operator=(const WorldChangeWatch&) = delete;

 private:
  std::shared_ptr<sim::SimulatedMac> mac_;
  std::uint64_t observerId_;
};

}  // namespace wrenfold

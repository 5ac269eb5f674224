#pragma once

#include <memory>

#include "platform/time.h"

namespace wrenfold::sim {

// The three time services that drive the simulated Mac and the program on it: virtual time in
// tests, the host's event loop and threads in the application.
struct TimeServices {
  std::shared_ptr<MainQueue> mainQueue;
  std::shared_ptr<Background> background;
  std::shared_ptr<Clock> clock;
};

}  // namespace wrenfold::sim

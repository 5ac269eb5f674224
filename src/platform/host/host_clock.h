#pragma once

#include "platform/time.h"

namespace wrenfold::host {

// The system's wall clock; sleeping blocks the calling thread for real.
class HostClock final : public Clock {
 public:
  Seconds now() override;
  void sleep(Seconds duration) override;
};

}  // namespace wrenfold::host

#pragma once

#include <functional>

#include "platform/host/own_thread_deleter.h"
#include "platform/time.h"

class QThreadPool;

namespace wrenfold::host {

// Real threads for work that must not hold up the main thread. Such work may block for long
// (an apply sleeps between its drags), so each piece gets a thread of its own, up to a limit
// far above the number of processors, instead of waiting for a blocked one. Destroying the
// service waits for the work it has started; when the last owner is that work itself, the
// waiting is left to the thread that created the service.
class HostBackground final : public Background {
 public:
  HostBackground();
  ~HostBackground() override;
  HostBackground(const HostBackground&) = delete;
  HostBackground& operator=(const HostBackground&) = delete;

  void run(std::function<void()> work) override;

 private:
  OwnThreadPtr<QThreadPool> pool_;
};

}  // namespace wrenfold::host

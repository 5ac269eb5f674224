#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "platform/time.h"

namespace wrenfold::host {

// The Qt application's event loop as the main queue. Any thread may post; work runs on the
// application's thread in the order it was posted, delayed work once its delay has passed.
// Work still waiting when the queue is destroyed never runs, and work posted while no
// QCoreApplication exists is dropped.
class HostMainQueue final : public MainQueue {
 public:
  HostMainQueue() = default;
  ~HostMainQueue() override;
  HostMainQueue(const HostMainQueue&) = delete;
  HostMainQueue& operator=(const HostMainQueue&) = delete;

  void post(std::function<void()> work) override;
  void after(Seconds delay, std::function<void()> work) override;

 private:
  // Shared with every piece of queued work, which may outlive the queue.
  std::shared_ptr<std::atomic<bool>> open_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace wrenfold::host

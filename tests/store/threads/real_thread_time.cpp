#include "store/threads/real_thread_time.h"

#include <optional>
#include <utility>

#include "platform/sim/virtual_time.h"

namespace wrenfold::testing {

RealThreadTime::RealThreadTime(double speedUp) : speedUp_(speedUp) {}

RealThreadTime::~RealThreadTime() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    threads.swap(threads_);
  }
  for (std::thread& thread : threads) {
    // The last owner may be background work ending on its own thread, which cannot wait for
    // itself.
    if (thread.get_id() == std::this_thread::get_id()) {
      thread.detach();
    } else {
      thread.join();
    }
  }
}

void RealThreadTime::post(std::function<void()> work) { after(Seconds(0), std::move(work)); }

void RealThreadTime::after(Seconds delay, std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    queue_.emplace(std::chrono::steady_clock::now() + shortened(delay), std::move(work));
  }
  posted_.notify_all();
}

void RealThreadTime::run(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  threads_.emplace_back(std::move(work));
}

Seconds RealThreadTime::now() {
  return sim::kDefaultEpoch + (std::chrono::steady_clock::now() - start_) * speedUp_;
}

void RealThreadTime::sleep(Seconds duration) { std::this_thread::sleep_for(shortened(duration)); }

bool RealThreadTime::runMainQueueUntil(const std::function<bool()>& done,
                                       std::chrono::milliseconds limit) {
  const Instant deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    std::optional<std::function<void()>> due;
    {
      std::unique_lock lock(mutex_);
      const Instant wakeAt = queue_.empty() ? deadline : std::min(deadline, queue_.begin()->first);
      if (std::chrono::steady_clock::now() >= deadline) return false;
      if (wakeAt > std::chrono::steady_clock::now()) {
        posted_.wait_until(lock, wakeAt);
        continue;
      }
      due = std::move(queue_.begin()->second);
      queue_.erase(queue_.begin());
    }
    (*due)();
  }
  return true;
}

void RealThreadTime::runMainQueueFor(std::chrono::milliseconds duration) {
  runMainQueueUntil([] { return false; }, duration);
}

std::chrono::steady_clock::duration RealThreadTime::shortened(Seconds duration) const {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(duration / speedUp_);
}

}  // namespace wrenfold::testing

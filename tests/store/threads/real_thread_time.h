#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/time.h"

namespace wrenfold::testing {

// Main queue, background work and clock on real threads, for tests that must see the main
// thread and background work really overlap. Every pause runs `speedUp` times faster, so an
// apply's drags take a fraction of a second; the clock runs that much faster to match. The
// main thread is whichever thread calls the run functions.
class RealThreadTime final : public MainQueue, public Background, public Clock {
 public:
  explicit RealThreadTime(double speedUp);
  // Waits for the background work still running.
  ~RealThreadTime() override;
  RealThreadTime(const RealThreadTime&) = delete;
  RealThreadTime& operator=(const RealThreadTime&) = delete;

  void post(std::function<void()> work) override;
  void after(Seconds delay, std::function<void()> work) override;
  void run(std::function<void()> work) override;
  Seconds now() override;
  void sleep(Seconds duration) override;

  // Runs main-queue work as it falls due until `done` holds: false when `limit` passes first.
  bool runMainQueueUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);
  void runMainQueueFor(std::chrono::milliseconds duration);

 private:
  using Instant = std::chrono::steady_clock::time_point;

  std::chrono::steady_clock::duration shortened(Seconds duration) const;

  const double speedUp_;
  const Instant start_ = std::chrono::steady_clock::now();
  std::mutex mutex_;
  std::condition_variable posted_;
  // Work due at the same instant keeps the order it was queued in.
  std::multimap<Instant, std::function<void()>> queue_;
  std::vector<std::thread> threads_;
};

}  // namespace wrenfold::testing

#pragma once

#include <chrono>
#include <functional>

namespace wrenfold {

using Seconds = std::chrono::duration<double>;

// The main thread's queue: the store and every view live there.
class MainQueue {
 public:
  virtual ~MainQueue() = default;
  virtual void post(std::function<void()> work) = 0;
  virtual void after(Seconds delay, std::function<void()> work) = 0;
};

// Work that must not block the main thread; it hands results back through MainQueue::post.
class Background {
 public:
  virtual ~Background() = default;
  virtual void run(std::function<void()> work) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Wall-clock time since 1970-01-01 00:00 UTC.
  virtual Seconds now() = 0;
  // Blocks the calling thread; only ever called off the main thread.
  virtual void sleep(Seconds duration) = 0;
};

}  // namespace wrenfold

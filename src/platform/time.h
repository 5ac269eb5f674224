#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace wrenfold {

using Seconds = std::chrono::duration<double>;

// The main thread's queue: the store and every view live there. Any thread may call it, and
// neither call blocks. Work runs on the main thread, never inside the call, in the order it was
// posted, delayed work once its delay has passed. Work still queued when the queue is destroyed
// never runs.
class MainQueue {
 public:
  virtual ~MainQueue() = default;
  virtual void post(std::function<void()> work) = 0;
  virtual void after(Seconds delay, std::function<void()> work) = 0;
};

// Work that must not block the main thread; it hands results back through MainQueue::post.
// Called on the main thread; run() returns at once. The work may block for seconds (an apply
// sleeps between its drags) and runs alongside the main thread, so an adapter gives each piece
// a thread of its own rather than the main thread or a turn behind another piece.
class Background {
 public:
  virtual ~Background() = default;
  virtual void run(std::function<void()> work) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Wall-clock time since 1970-01-01 00:00 UTC; any thread, blocks on nothing.
  [[nodiscard]] virtual Seconds now() = 0;
  // Blocks the calling thread; only ever called off the main thread.
  virtual void sleep(Seconds duration) = 0;
};

// The three time services that drive a Mac and the program on it: virtual time in tests, the
// host's event loop and threads in the application.
struct TimeServices {
  std::shared_ptr<MainQueue> mainQueue;
  std::shared_ptr<Background> background;
  std::shared_ptr<Clock> clock;
};

}  // namespace wrenfold

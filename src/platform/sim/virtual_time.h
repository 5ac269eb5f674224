#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/time.h"

namespace wrenfold::sim {

// 2026-12-12T12:00:00Z, so that every run of a test sees the same dates.
inline constexpr Seconds kDefaultEpoch{1797076800.0};

// Main queue, background work and clock in virtual time. Nothing runs until a test advances
// time; work then runs on the advancing thread, in order of due time and, among work due at the
// same time, in the order it was queued. Background work is queued as if posted now: it runs
// once time advances, as a thread runs once it is scheduled. Any thread may queue work.
class VirtualTime final : public MainQueue, public Background, public Clock {
 public:
  explicit VirtualTime(Seconds epoch = kDefaultEpoch);

  void post(std::function<void()> work) override;
  void after(Seconds delay, std::function<void()> work) override;
  void run(std::function<void()> work) override;
  Seconds now() override;
  // Moves the clock on without running anything: the sleeping thread is the one that would.
  void sleep(Seconds duration) override;

  // Runs the work due within `duration` from now, including work queued meanwhile, and leaves
  // the clock at the end of that window. The clock never runs backwards: work that sleeps past a
  // later due time delays that work instead.
  void advance(Seconds duration);
  // Runs work until none is left. False when it gave up after `maxTasks` runs with work still
  // queued, as a timer that re-arms itself forever would make it.
  bool runUntilIdle(std::size_t maxTasks = 100000);
  std::size_t pendingCount() const;
  // How long until the earliest queued work is due (zero when overdue); absent when none is.
  std::optional<Seconds> nextDueIn() const;

 private:
  struct Slot {
    Seconds due;
    std::uint64_t sequence = 0;
    auto operator<=>(const Slot&) const = default;
  };

  void enqueue(Seconds delay, std::function<void()> work);
  // Removes the earliest work due no later than `limit` and moves the clock to its due time.
  std::optional<std::function<void()>> takeDue(Seconds limit);

  mutable std::mutex mutex_;
  Seconds now_;
  std::uint64_t nextSequence_ = 0;
  std::map<Slot, std::function<void()>> queue_;
};

// Hands one virtual time to everything that needs a main queue, background or clock.
TimeServices virtualTimeServices(const std::shared_ptr<VirtualTime>& time);

}  // namespace wrenfold::sim

#include "platform/sim/virtual_time.h"

#include <algorithm>
#include <utility>

namespace wrenfold::sim {
namespace {

// Negative and NaN durations count as none, so the queue never holds work due in the past
// relative to the moment it was queued.
Seconds nonNegative(Seconds duration) { return duration > Seconds{0} ? duration : Seconds{0}; }

}  // namespace

VirtualTime::VirtualTime(Seconds epoch) : now_(epoch) {}

void VirtualTime::post(std::function<void()> work) { enqueue(Seconds{0}, std::move(work)); }

void VirtualTime::after(Seconds delay, std::function<void()> work) {
  enqueue(delay, std::move(work));
}

void VirtualTime::run(std::function<void()> work) { enqueue(Seconds{0}, std::move(work)); }

Seconds VirtualTime::now() {
  std::lock_guard lock(mutex_);
  return now_;
}

void VirtualTime::sleep(Seconds duration) {
  std::lock_guard lock(mutex_);
  now_ += nonNegative(duration);
}

void VirtualTime::advance(Seconds duration) {
  const Seconds end = now() + nonNegative(duration);
  while (auto work = takeDue(end)) {
    (*work)();
  }
  std::lock_guard lock(mutex_);
  now_ = std::max(now_, end);
}

bool VirtualTime::runUntilIdle(std::size_t maxTasks) {
  for (std::size_t ran = 0; ran < maxTasks; ++ran) {
    auto work = takeDue(Seconds::max());
    if (!work) {
      return true;
    }
    (*work)();
  }
  return pendingCount() == 0;
}

std::size_t VirtualTime::pendingCount() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

std::optional<Seconds> VirtualTime::nextDueIn() const {
  std::lock_guard lock(mutex_);
  if (queue_.empty()) {
    return std::nullopt;
  }
  return nonNegative(queue_.begin()->first.due - now_);
}

void VirtualTime::enqueue(Seconds delay, std::function<void()> work) {
  if (!work) {
    return;
  }
  std::lock_guard lock(mutex_);
  queue_.emplace(Slot{now_ + nonNegative(delay), nextSequence_++}, std::move(work));
}

std::optional<std::function<void()>> VirtualTime::takeDue(Seconds limit) {
  std::lock_guard lock(mutex_);
  if (queue_.empty() || queue_.begin()->first.due > limit) {
    return std::nullopt;
  }
  auto node = queue_.extract(queue_.begin());
  now_ = std::max(now_, node.key().due);
  return std::move(node.mapped());
}

TimeServices virtualTimeServices(const std::shared_ptr<VirtualTime>& time) {
  return TimeServices{time, time, time};
}

}  // namespace wrenfold::sim

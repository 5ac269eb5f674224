#pragma once

#include <cstddef>
#include <memory>

#include "platform/platform.h"
#include "recall.h"

namespace wrenfold {

// A platform that answers from memory: each question the scan asks (the window list, window
// pictures, Accessibility attributes, running applications, icons, Info.plist reads, the main
// screen, the clock) reaches the live platform the first time and is answered from a hash map
// every later time, so that a scan against it, once a first scan has asked everything, costs
// only its own work. The services the scan never calls are the live ones. For one thread only:
// unlike the services it stands for, it may not be called from an apply's background task.
class InMemoryPort {
 public:
  explicit InMemoryPort(const Platform& live);

  const Platform& platform() const { return platform_; }
  // From now on every question should find its answer kept.
  void seal() { recall_->seal(); }
  // Questions that had to reach the live platform after seal(): a figure that counts any of them
  // measures the live platform too.
  std::size_t lateQuestions() const { return recall_->lateQuestions; }

 private:
  std::shared_ptr<Recall> recall_ = std::make_shared<Recall>();
  Platform platform_;
};

}  // namespace wrenfold

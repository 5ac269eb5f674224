#pragma once

#include <functional>
#include <string>

namespace wrenfold {

// The distributed notification centre, between instances of this program. Posting reaches every
// instance that observes the name, this one included. Called on the main thread; neither call
// waits for an observer to act.
class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void post(const std::string& name) = 0;
  // The handler runs on the main queue, for as long as this service lives.
  virtual void observe(const std::string& name, std::function<void()> handler) = 0;
};

}  // namespace wrenfold

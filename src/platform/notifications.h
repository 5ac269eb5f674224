#pragma once

#include <functional>
#include <string>

namespace wrenfold {

// The distributed notification centre, between instances of this program.
class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void post(const std::string& name) = 0;
  // The handler runs on the main queue.
  virtual void observe(const std::string& name, std::function<void()> handler) = 0;
};

}  // namespace wrenfold

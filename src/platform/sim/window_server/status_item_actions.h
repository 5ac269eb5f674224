#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

#include "platform/status_bar.h"

namespace wrenfold::sim {

// The actions of the program's own status-item buttons, by window number. They live beside the
// world rather than in it, so that the world stays a plain value that can be copied and saved.
class StatusItemActions {
 public:
  using Action = std::function<void(MouseButton)>;

  void set(std::uint32_t windowNumber, Action action);
  void remove(std::uint32_t windowNumber);
  // An empty action when none is set.
  Action find(std::uint32_t windowNumber) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::uint32_t, Action> actions_;
};

}  // namespace wrenfold::sim

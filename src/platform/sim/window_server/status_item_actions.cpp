#include "platform/sim/window_server/status_item_actions.h"

#include <utility>

namespace wrenfold::sim {

void StatusItemActions::set(std::uint32_t windowNumber, Action action) {
  std::lock_guard lock(mutex_);
  if (action) {
    actions_.insert_or_assign(windowNumber, std::move(action));
  } else {
    actions_.erase(windowNumber);
  }
}

void StatusItemActions::remove(std::uint32_t windowNumber) {
  std::lock_guard lock(mutex_);
  actions_.erase(windowNumber);
}

StatusItemActions::Action StatusItemActions::find(std::uint32_t windowNumber) const {
  std::lock_guard lock(mutex_);
  const auto found = actions_.find(windowNumber);
  return found == actions_.end() ? Action{} : found->second;
}

}  // namespace wrenfold::sim

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sim/simulated_mac.h"
#include "platform/window_list.h"

namespace wrenfold::sim {

// Window numbers of the windows that are not status items; status items count from
// World::nextWindowNumber, which starts well above them.
inline constexpr std::int64_t kMenuBarWindowNumber = 1;
inline constexpr std::int64_t kFrontmostAppWindowNumber = 2;
inline constexpr std::int64_t kMenuBarWindowLayer = 24;

// The window server's list, front to back: one window per visible status item (right to left,
// without the keys its quirks leave out), the menu bar itself and the frontmost application's
// document window.
class SimWindowList final : public WindowList {
 public:
  explicit SimWindowList(std::shared_ptr<SimulatedMac> mac);

  // Absent while the world says the window server gives no list.
  std::optional<std::vector<WindowInfo>> copyWindowInfo() override;

 private:
  std::shared_ptr<SimulatedMac> mac_;
};

}  // namespace wrenfold::sim

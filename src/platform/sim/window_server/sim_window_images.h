#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/sim/simulated_mac.h"
#include "platform/window_list.h"

namespace wrenfold::sim {

// Captures of the simulated Mac's status-item windows.
class SimWindowImages final : public WindowImages {
 public:
  explicit SimWindowImages(std::shared_ptr<SimulatedMac> mac);

  bool isCaptureAvailable() override;
  // The visible status item's window, drawn afresh; absent for any other window and while
  // capture is unavailable.
  std::optional<Image> createWindowImage(std::uint32_t windowNumber) override;

 private:
  std::shared_ptr<SimulatedMac> mac_;
};

}  // namespace wrenfold::sim

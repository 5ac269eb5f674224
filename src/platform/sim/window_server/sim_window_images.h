#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/sim/drawing/status_item_rendering.h"
#include "platform/sim/simulated_mac.h"
#include "platform/window_list.h"

namespace wrenfold::sim {

// Captures of the simulated Mac's status-item windows.
class SimWindowImages final : public WindowImages {
 public:
  explicit SimWindowImages(std::shared_ptr<SimulatedMac> mac);

  bool isCaptureAvailable() override;
  // The visible status item's window; absent for any other window and while capture is
  // unavailable.
  std::optional<Image> createWindowImage(std::uint32_t windowNumber) override;

 private:
  struct Face {
    FaceInputs drawnFrom;
    Image pixels;
  };

  // Windows come and go as applications quit and launch; their faces go with them.
  void forgetGoneWindows(const World& world);

  std::shared_ptr<SimulatedMac> mac_;
  // The window server keeps each window's pixels: a capture copies them, and only a window whose
  // face changed is drawn again. Captures come from more than one thread.
  std::mutex facesMutex_;
  std::unordered_map<std::uint32_t, Face> faces_;
};

}  // namespace wrenfold::sim

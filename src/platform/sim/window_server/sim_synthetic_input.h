#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/sim/simulated_mac.h"
#include "platform/synthetic_input.h"

namespace wrenfold::sim {

// Keyboard and mouse events posted into the simulated Mac: the Command key, the pointer,
// Command-drags of status items and clicks on them.
class SimSyntheticInput final : public SyntheticInput {
 public:
  explicit SimSyntheticInput(std::shared_ptr<SimulatedMac> mac);

  // Both absent while the world says events cannot be created.
  std::optional<InputEvent> createMouseEvent(EventSource source, InputEventType type,
                                             Point location) override;
  std::optional<InputEvent> createKeyboardEvent(EventSource source, std::uint16_t keyCode,
                                                bool keyDown) override;
  // Every mouse event moves the pointer; left buttons act on the menu bar as a user's would.
  void post(const InputEvent& event) override;
  // Logged like any other drag; an owner that does not match the window drops the event.
  void postToWindow(InputEvent event, std::uint32_t windowNumber, std::int32_t ownerPid) override;
  std::optional<Point> currentPointerLocation() override;
  // Moves the pointer without an event and logs a "cursor-warp".
  void warpCursor(Point location) override;

 private:
  bool canCreateEvents();

  std::shared_ptr<SimulatedMac> mac_;
};

}  // namespace wrenfold::sim

#pragma once

#include <cstdint>
#include <optional>

#include "platform/geometry.h"

namespace wrenfold {

enum class InputEventType {
  keyDown,
  keyUp,
  mouseMoved,
  leftMouseDown,
  leftMouseDragged,
  leftMouseUp,
};

inline constexpr std::uint64_t kEventFlagMaskCommand = 0x100000;
inline constexpr std::uint16_t kVirtualKeyCommand = 55;

// A CGEvent ready to post: what it is, where, and its modifier flags (CGEventSetFlags).
struct InputEvent {
  InputEventType type = InputEventType::mouseMoved;
  Point location;
  std::uint16_t keyCode = 0;
  std::uint64_t flags = 0;
  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// Which event source an event is created with: the HID system state source, or none.
enum class EventSource { hidSystemState, none };

class SyntheticInput {
 public:
  virtual ~SyntheticInput() = default;
  // CGEventCreateMouseEvent / CGEventCreateKeyboardEvent; absent when the event cannot be made.
  virtual std::optional<InputEvent> createMouseEvent(EventSource source, InputEventType type,
                                                     Point location) = 0;
  virtual std::optional<InputEvent> createKeyboardEvent(EventSource source, std::uint16_t keyCode,
                                                        bool keyDown) = 0;
  // CGEventPost to kCGHIDEventTap.
  virtual void post(const InputEvent& event) = 0;
  // CGEventCreate(NULL) + CGEventGetLocation; absent when the event cannot be created.
  virtual std::optional<Point> currentPointerLocation() = 0;
  virtual void warpCursor(Point location) = 0;  // CGWarpMouseCursorPosition
};

}  // namespace wrenfold

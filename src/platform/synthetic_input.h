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
  // kCGMouseEventWindowUnderMousePointer and …ThatCanHandleThisEvent, both set to this window:
  // absent for an event the window server hit-tests by its location.
  std::optional<std::uint32_t> windowUnderPointer;
  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// Which event source an event is created with: the HID system state source, or none.
enum class EventSource { hidSystemState, none };

// Called by an apply's background task for its drags and, at the same time, on the main thread
// to click an item: every member must be safe from any thread. Nothing blocks: a posted event is
// handed to the window server, which may act on it after the call returns, so the caller pauses
// between events. Posting reports nothing; an event that reaches nothing does nothing.
class SyntheticInput {
 public:
  virtual ~SyntheticInput() = default;
  // CGEventCreateMouseEvent (left button) / CGEventCreateKeyboardEvent; absent when the event
  // cannot be made, as when the source cannot be created.
  [[nodiscard]] virtual std::optional<InputEvent> createMouseEvent(EventSource source,
                                                                   InputEventType type,
                                                                   Point location) = 0;
  [[nodiscard]] virtual std::optional<InputEvent> createKeyboardEvent(EventSource source,
                                                                      std::uint16_t keyCode,
                                                                      bool keyDown) = 0;
  // CGEventPost to kCGHIDEventTap: a mouse event moves the pointer and acts on what stands under
  // its location, as the user's own would; a Command-held left mouse-down over a movable status
  // item picks it up and the mouse-up drops it where it is released.
  virtual void post(const InputEvent& event) = 0;
  // A mouse event meant for one status-item window: its window fields set to `windowNumber` and
  // posted to the window's owner with CGEventPostToPid. The window server hands it to that window
  // wherever it stands: on screen, behind the notch, or pushed off by a long item. A Command
  // mouse-down so posted picks that item up; a mouse-up so posted while an item is held drops it
  // immediately left or right of that window, by the half of it `event.location` names (left of
  // its middle: left). An event whose `ownerPid` does not own the window reaches nothing.
  virtual void postToWindow(InputEvent event, std::uint32_t windowNumber,
                            std::int32_t ownerPid) = 0;
  // CGEventCreate(NULL) + CGEventGetLocation; absent when the event cannot be created.
  [[nodiscard]] virtual std::optional<Point> currentPointerLocation() = 0;
  virtual void warpCursor(Point location) = 0;  // CGWarpMouseCursorPosition
};

}  // namespace wrenfold

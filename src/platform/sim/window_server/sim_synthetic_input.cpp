#include "platform/sim/window_server/sim_synthetic_input.h"

#include <utility>

#include "platform/sim/window_server/menu_bar_mouse.h"
#include "platform/sim/window_server/program_button_click.h"
#include "platform/sim/window_server/status_item_lookup.h"
#include "platform/sim/world_events.h"

namespace wrenfold::sim {
namespace {

bool isKeyEvent(InputEventType type) {
  return type == InputEventType::keyDown || type == InputEventType::keyUp;
}

}  // namespace

SimSyntheticInput::SimSyntheticInput(std::shared_ptr<SimulatedMac> mac) : mac_(std::move(mac)) {}

std::optional<InputEvent> SimSyntheticInput::createMouseEvent(EventSource, InputEventType type,
                                                              Point location) {
  if (!canCreateEvents() || isKeyEvent(type)) {
    return std::nullopt;
  }
  return InputEvent{.type = type, .location = location};
}

std::optional<InputEvent> SimSyntheticInput::createKeyboardEvent(EventSource, std::uint16_t keyCode,
                                                                 bool keyDown) {
  if (!canCreateEvents()) {
    return std::nullopt;
  }
  const Point cursor = mac_->withWorld([](const World& world) { return world.cursor; });
  return InputEvent{.type = keyDown ? InputEventType::keyDown : InputEventType::keyUp,
                    .location = cursor,
                    .keyCode = keyCode};
}

void SimSyntheticInput::post(const InputEvent& event) {
  const double now = mac_->time().clock->now().count();
  const bool withCommand = (event.flags & kEventFlagMaskCommand) != 0;
  const auto clicked = mac_->withWorld([&](World& world) -> std::optional<std::uint32_t> {
    if (isKeyEvent(event.type)) {
      if (event.keyCode == kVirtualKeyCommand) {
        world.commandKeyDown = event.type == InputEventType::keyDown;
      }
      return std::nullopt;
    }
    world.cursor = event.location;
    if (event.type == InputEventType::leftMouseDown) {
      leftMouseDown(world, event.location, event.windowUnderPointer, withCommand, now);
    } else if (event.type == InputEventType::leftMouseUp) {
      return leftMouseUp(world, event.location, event.windowUnderPointer, now);
    }
    return std::nullopt;
  });
  if (clicked) {
    clickProgramButton(*mac_, *clicked, MouseButton::left);
  }
}

void SimSyntheticInput::postToWindow(InputEvent event, std::uint32_t windowNumber,
                                     std::int32_t ownerPid) {
  const bool owned = mac_->withWorld([&](const World& world) {
    const SimStatusItem* item = findStatusItem(world, windowNumber);
    return item && item->ownerPid == ownerPid;
  });
  if (!owned) {
    return;
  }
  event.windowUnderPointer = windowNumber;
  post(event);
}

std::optional<Point> SimSyntheticInput::currentPointerLocation() {
  if (!canCreateEvents()) {
    return std::nullopt;
  }
  return mac_->withWorld([](const World& world) { return world.cursor; });
}

void SimSyntheticInput::warpCursor(Point location) {
  const double now = mac_->time().clock->now().count();
  mac_->withWorld([&](World& world) {
    world.cursor = location;
    logEvent(world, now, "cursor-warp", {formatPoints(location.x), formatPoints(location.y)});
  });
}

bool SimSyntheticInput::canCreateEvents() {
  return mac_->withWorld([](const World& world) { return !world.eventCreationFails; });
}

}  // namespace wrenfold::sim

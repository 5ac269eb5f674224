#include "platform/sim/window_server/program_button_click.h"

#include "platform/sim/window_server/status_item_lookup.h"
#include "platform/sim/world_events.h"

namespace wrenfold::sim {

bool clickProgramButton(SimulatedMac& mac, std::uint32_t windowNumber, MouseButton button) {
  auto action = mac.statusItemActions().find(windowNumber);
  if (!action) {
    return false;
  }
  const double now = mac.time().clock->now().count();
  const bool clicked = mac.withWorld([&](World& world) {
    const SimStatusItem* item = findStatusItem(world, windowNumber);
    if (!item || !item->createdByProgram || !item->visible || !item->buttonEnabled) {
      return false;
    }
    logEvent(world, now, "button-clicked",
             {describeStatusItem(*item), button == MouseButton::left ? "left" : "right"});
    return true;
  });
  if (clicked) {
    mac.time().mainQueue->post([action = std::move(action), button] { action(button); });
  }
  return clicked;
}

}  // namespace wrenfold::sim

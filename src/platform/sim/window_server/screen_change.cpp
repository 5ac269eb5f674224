#include "platform/sim/window_server/screen_change.h"

#include "platform/sim/window_server/menu_bar_layout.h"
#include "platform/sim/world_events.h"

namespace wrenfold::sim {

std::optional<NotchBand> centredLaptopNotch(double width) {
  const NotchBand laptop = *ScreenState{}.notch;
  const double notchWidth = laptop.toX - laptop.fromX;
  if (width <= notchWidth) return std::nullopt;
  const double fromX = (width - notchWidth) / 2;
  return NotchBand{fromX, fromX + notchWidth};
}

void changeMainScreen(SimulatedMac& mac, double width, double height, bool notch) {
  const double now = mac.time().clock->now().count();
  mac.withWorld([&](World& world) {
    world.screen.width = width;
    world.screen.height = height;
    world.screen.notch = notch ? centredLaptopNotch(width) : std::nullopt;
    layOutMenuBar(world);
    logEvent(
        world, now, "screen",
        {std::to_string(static_cast<int>(width)) + "x" + std::to_string(static_cast<int>(height)),
         world.screen.notch ? "notch" : "no notch"});
  });
  mac.notificationCenter().deliver(kScreenParametersChanged, *mac.time().mainQueue);
}

}  // namespace wrenfold::sim

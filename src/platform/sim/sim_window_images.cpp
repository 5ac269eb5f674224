#include "platform/sim/sim_window_images.h"

#include <utility>

#include "platform/sim/status_item_lookup.h"
#include "platform/sim/status_item_rendering.h"

namespace wrenfold::sim {

SimWindowImages::SimWindowImages(std::shared_ptr<SimulatedMac> mac) : mac_(std::move(mac)) {}

bool SimWindowImages::isCaptureAvailable() {
  return mac_->withWorld([](const World& world) { return world.windowCaptureAvailable; });
}

std::optional<Image> SimWindowImages::createWindowImage(std::uint32_t windowNumber) {
  struct Subject {
    SimStatusItem item;
    ScreenState screen;
  };
  const auto subject = mac_->withWorld([&](const World& world) -> std::optional<Subject> {
    const SimStatusItem* item = findStatusItem(world, windowNumber);
    if (!world.windowCaptureAvailable || !item || !item->visible) {
      return std::nullopt;
    }
    return Subject{*item, world.screen};
  });
  if (!subject) {
    return std::nullopt;
  }
  // Filled once the lock is released, so that no other service waits on the pixels.
  return renderStatusItem(subject->item, subject->screen, mac_->time().clock->now());
}

}  // namespace wrenfold::sim

#include "platform/sim/window_server/sim_window_images.h"

#include <cmath>
#include <utility>

#include "platform/sim/drawing/status_item_rendering.h"
#include "platform/sim/window_server/status_item_lookup.h"

namespace wrenfold::sim {

SimWindowImages::SimWindowImages(std::shared_ptr<SimulatedMac> mac) : mac_(std::move(mac)) {}

bool SimWindowImages::isCaptureAvailable() {
  return mac_->withWorld([](const World& world) { return world.windowCaptureAvailable; });
}

std::optional<Image> SimWindowImages::createWindowImage(std::uint32_t windowNumber) {
  struct Subject {
    SimStatusItem item;
    ScreenState screen;
    int timeZoneOffsetSeconds;
  };
  const auto subject = mac_->withWorld([&](const World& world) -> std::optional<Subject> {
    forgetGoneWindows(world);
    const SimStatusItem* item = findStatusItem(world, windowNumber);
    if (!world.windowCaptureAvailable || !item || !item->visible) {
      return std::nullopt;
    }
    return Subject{*item, world.screen, world.timeZoneOffsetSeconds};
  });
  if (!subject) {
    return std::nullopt;
  }
  // Drawn once the world's lock is released, so that no other service waits on the pixels.
  const auto now = static_cast<std::int64_t>(std::floor(mac_->time().clock->now().count()));
  const std::int64_t localTime = now + subject->timeZoneOffsetSeconds;
  FaceInputs inputs = faceInputs(subject->item, subject->screen, localTime);
  {
    std::lock_guard lock(facesMutex_);
    const auto kept = faces_.find(windowNumber);
    if (kept != faces_.end() && kept->second.drawnFrom == inputs) return kept->second.pixels;
  }
  Image pixels = renderStatusItem(subject->item, subject->screen, localTime);
  std::lock_guard lock(facesMutex_);
  faces_[windowNumber] = Face{std::move(inputs), pixels};
  return pixels;
}

void SimWindowImages::forgetGoneWindows(const World& world) {
  std::lock_guard lock(facesMutex_);
  if (faces_.size() <= world.statusItems.size()) return;
  std::erase_if(faces_, [&](const auto& face) { return !findStatusItem(world, face.first); });
}

}  // namespace wrenfold::sim

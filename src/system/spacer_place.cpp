#include "system/spacer_place.h"

#include <string>
#include <variant>

#include "capture/status_window.h"

namespace wrenfold {
namespace {

std::optional<double> storedNumber(const std::optional<PreferenceValue>& value) {
  if (!value) return std::nullopt;
  if (const auto* real = std::get_if<double>(&*value)) return *real;
  if (const auto* integer = std::get_if<std::int64_t>(&*value))
    return static_cast<double>(*integer);
  return std::nullopt;
}

}  // namespace

std::optional<Rect> ownStatusItemFrame(const Platform& platform) {
  auto windows = platform.windowList->copyWindowInfo();
  if (!windows) return std::nullopt;
  for (const WindowInfo& window : *windows) {
    if (window.layer != kStatusItemWindowLayer || window.name != kOwnItemAutosaveName ||
        !window.bounds || window.isOnscreen != 1) {
      continue;
    }
    const WindowBounds& bounds = *window.bounds;
    if (!bounds.x || !bounds.width) continue;
    return Rect{*bounds.x, bounds.y.value_or(0), *bounds.width, bounds.height.value_or(0)};
  }
  return std::nullopt;
}

bool spacerEdgeWithinReach(double rightEdgeX, const MenuBarGeometry& geometry,
                           const Rect& ownIcon) {
  return rightEdgeX >= geometry.leftLimit && rightEdgeX <= ownIcon.minX() + 1.0;
}

double positionLeftOfOwnIcon(const MenuBarGeometry& geometry, const Rect& ownIcon) {
  return geometry.screen.maxX() - ownIcon.minX();
}

void keepStoredSpacerPositionWithinReach(const Platform& platform) {
  const std::optional<Rect> ownIcon = ownStatusItemFrame(platform);
  if (!ownIcon) return;
  const MenuBarGeometry geometry = readMenuBarGeometry(platform);
  const std::string key(kSpacerPositionKey);
  const std::optional<double> stored = storedNumber(platform.preferences->object(key));
  if (stored && spacerEdgeWithinReach(geometry.screen.maxX() - *stored, geometry, *ownIcon)) return;
  platform.preferences->setDouble(key, positionLeftOfOwnIcon(geometry, *ownIcon));
}

}  // namespace wrenfold

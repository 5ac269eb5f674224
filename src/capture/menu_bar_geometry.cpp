#include "capture/menu_bar_geometry.h"

#include <algorithm>
#include <optional>

namespace wrenfold {
namespace {

// How long one Accessibility read of the frontmost application may take.
constexpr double kMessagingTimeout = 0.03;

// The right end of the frontmost application's menus: the largest right edge among the children
// of its "AXMenuBar".
std::optional<double> applicationMenusEnd(Accessibility& ax, std::int32_t pid) {
  AccessibilityElement app = ax.createApplicationElement(pid);
  ax.setMessagingTimeout(app, kMessagingTimeout);
  AccessibilityValue menuBar = ax.copyAttributeValue(app, "AXMenuBar");
  const auto* menuBarElement = std::get_if<AccessibilityElement>(&menuBar);
  if (!menuBarElement) return std::nullopt;
  AccessibilityValue children = ax.copyAttributeValue(*menuBarElement, "AXChildren");
  const auto* menus = std::get_if<ax::Elements>(&children);
  if (!menus) return std::nullopt;
  std::optional<double> end;
  for (AccessibilityElement menu : *menus) {
    AccessibilityValue position = ax.copyAttributeValue(menu, "AXPosition");
    AccessibilityValue size = ax.copyAttributeValue(menu, "AXSize");
    const Point* origin = std::get_if<Point>(&position);
    const Size* extent = std::get_if<Size>(&size);
    if (origin && extent) end = std::max(end.value_or(origin->x), origin->x + extent->width);
  }
  return end;
}

}  // namespace

MenuBarGeometry readMenuBarGeometry(const Platform& platform,
                                    const std::vector<RunningApplication>& running) {
  MenuBarGeometry geometry;
  const std::optional<Screen> screen = platform.userInterface->mainScreen();
  if (screen) geometry.screen = screen->frame;
  geometry.leftLimit = geometry.screen.minX();
  if (screen && screen->auxiliaryTopRightArea) {
    geometry.leftLimit = screen->auxiliaryTopRightArea->minX();
    geometry.hasCameraHousing = true;
    return geometry;
  }
  auto frontmost = std::ranges::find_if(running, &RunningApplication::isActive);
  if (frontmost == running.end()) return geometry;
  if (auto end = applicationMenusEnd(*platform.accessibility, frontmost->processIdentifier)) {
    geometry.leftLimit = std::clamp(*end, geometry.screen.minX(), geometry.screen.maxX());
  }
  return geometry;
}

MenuBarGeometry readMenuBarGeometry(const Platform& platform) {
  return readMenuBarGeometry(platform, platform.workspace->runningApplications());
}

}  // namespace wrenfold

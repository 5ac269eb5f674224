#include "platform/sim/window_server/sim_window_list.h"

#include <algorithm>
#include <utility>

#include "platform/sim/window_server/menu_bar_layout.h"
#include "platform/sim/window_server/status_item_lookup.h"

namespace wrenfold::sim {
namespace {

// Where the frontmost application's document window stands, in points.
constexpr WindowBounds kDocumentWindowBounds{120, 80, 900, 620};

WindowBounds boundsOf(const SimStatusItem& item, double menuBarHeight) {
  const WindowListQuirks& quirks = item.spec.windowQuirks;
  WindowBounds bounds{item.x, item.y, statusItemWidth(item), menuBarHeight};
  if (quirks.missingY) {
    bounds.y.reset();
  }
  if (quirks.missingWidth) {
    bounds.width.reset();
  }
  return bounds;
}

WindowInfo statusItemWindow(const World& world, const SimStatusItem& item) {
  const WindowListQuirks& quirks = item.spec.windowQuirks;
  WindowInfo info;
  info.windowNumber = item.windowNumber;
  info.ownerPid = item.ownerPid;
  info.ownerName = processName(world, item.ownerPid);
  if (!quirks.missingName) {
    info.name = item.spec.windowTitle;
  }
  info.layer = kStatusItemWindowLayer;
  if (!quirks.missingBounds) {
    info.bounds = boundsOf(item, world.screen.menuBarHeight);
  }
  if (!quirks.onscreenNotAnInteger) {
    info.isOnscreen = item.onScreen ? 1 : 0;
  }
  return info;
}

WindowInfo menuBarWindow(const World& world) {
  return WindowInfo{.windowNumber = kMenuBarWindowNumber,
                    .ownerPid = 0,
                    .ownerName = "Window Server",
                    .name = "Menubar",
                    .layer = kMenuBarWindowLayer,
                    .bounds = WindowBounds{0, 0, world.screen.width, world.screen.menuBarHeight},
                    .isOnscreen = 1};
}

std::optional<WindowInfo> frontmostAppWindow(const World& world) {
  const auto active = std::find_if(world.applications.begin(), world.applications.end(),
                                   [](const SimApplication& app) { return app.isActive; });
  if (active == world.applications.end()) {
    return std::nullopt;
  }
  return WindowInfo{.windowNumber = kFrontmostAppWindowNumber,
                    .ownerPid = active->pid,
                    .ownerName = active->app.name,
                    .name = active->app.name,
                    .layer = 0,
                    .bounds = kDocumentWindowBounds,
                    .isOnscreen = 1};
}

}  // namespace

SimWindowList::SimWindowList(std::shared_ptr<SimulatedMac> mac) : mac_(std::move(mac)) {}

std::optional<std::vector<WindowInfo>> SimWindowList::copyWindowInfo() {
  return mac_->withWorld([](const World& world) -> std::optional<std::vector<WindowInfo>> {
    if (!world.windowListAvailable) {
      return std::nullopt;
    }
    std::vector<WindowInfo> windows;
    for (const SimStatusItem& item : world.statusItems) {
      if (item.visible) {
        windows.push_back(statusItemWindow(world, item));
      }
    }
    windows.push_back(menuBarWindow(world));
    if (auto document = frontmostAppWindow(world)) {
      windows.push_back(std::move(*document));
    }
    return windows;
  });
}

}  // namespace wrenfold::sim

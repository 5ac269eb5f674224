#include "capture/window_pass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace wrenfold {
namespace {

// The window geometry as the scan reads it: a missing Y counts as far below the menu bar.
struct Bounds {
  double x, y, width, height;
};

Bounds readBounds(const WindowBounds& bounds) {
  return {bounds.x.value_or(0), bounds.y.value_or(999.0), bounds.width.value_or(0),
          bounds.height.value_or(0)};
}

bool hasStatusItemShape(const std::string& name, const Bounds& bounds) {
  if (name == "AudioVideoModule") return false;
  if (bounds.y < 0 || bounds.y > 8.0) return false;
  if (bounds.height < 18.0 || bounds.height > 42.0) return false;
  return bounds.width >= 10.0 && bounds.width < 480.0;
}

int truncatedWidth(double width) {
  if (!std::isfinite(width)) return 0;
  return static_cast<int>(std::trunc(width));
}

std::shared_ptr<const Image> pictureFor(std::uint32_t wid, const std::string& name, double width,
                                        SnapshotCache& cache, bool forceRefresh,
                                        const CaptureWindow& capture) {
  const int integerWidth = truncatedWidth(width);
  auto cached = cache.find(wid);
  bool changesConstantly = name == "quiver" || name == "Clock";
  if (!forceRefresh && !changesConstantly && cached != cache.end() &&
      std::abs(cached->second.width - integerWidth) < 3) {
    return cached->second.image;
  }
  if (auto fresh = capture(wid)) {
    cache[wid] = CachedSnapshot{integerWidth, fresh};
    return fresh;
  }
  return cached != cache.end() ? cached->second.image : nullptr;
}

std::vector<std::uint32_t> listedWindowNumbers(const std::vector<WindowInfo>& windowList) {
  std::vector<std::uint32_t> listed;
  listed.reserve(windowList.size());
  for (const WindowInfo& info : windowList) {
    if (info.windowNumber) listed.push_back(static_cast<std::uint32_t>(*info.windowNumber));
  }
  std::ranges::sort(listed);
  return listed;
}

}  // namespace

WindowPassResult collectStatusWindows(const std::optional<std::vector<WindowInfo>>& windowList,
                                      const MenuBarGeometry& geometry, SnapshotCache& snapshotCache,
                                      bool forceRefreshSnapshots, const CaptureWindow& capture) {
  WindowPassResult result;
  if (!windowList) return result;
  result.windows.reserve(windowList->size());
  for (const WindowInfo& info : *windowList) {
    if (info.layer != kStatusItemWindowLayer || !info.bounds) continue;
    const Bounds bounds = readBounds(*info.bounds);
    StatusItemWindow window;
    window.wid = static_cast<std::uint32_t>(info.windowNumber.value_or(0));
    window.pid = static_cast<std::int32_t>(info.ownerPid.value_or(0));
    window.owner = info.ownerName.value_or("");
    window.name = info.name.value_or("");
    if (window.name == kSpacerAutosaveName) {
      result.spacer = SpacerWindow{window.wid, bounds.x, bounds.width};
      continue;
    }
    if (!hasStatusItemShape(window.name, bounds)) continue;
    window.x = bounds.x;
    window.y = bounds.y;
    window.w = bounds.width;
    window.h = bounds.height;
    window.onScreen = info.isOnscreen == 1 && bounds.x >= geometry.leftLimit;
    window.snapshot = pictureFor(window.wid, window.name, bounds.width, snapshotCache,
                                 forceRefreshSnapshots, capture);
    result.windows.push_back(std::move(window));
  }
  // A program that runs for weeks sees window numbers come and go with every app relaunch and
  // Control Center restart; pictures of windows that are gone would pile up for good.
  result.listedWindowNumbers = listedWindowNumbers(*windowList);
  forgetUnlistedWindows(result.listedWindowNumbers, snapshotCache);
  return result;
}

}  // namespace wrenfold

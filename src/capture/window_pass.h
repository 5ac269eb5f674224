#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "capture/snapshot_cache.h"
#include "capture/status_window.h"
#include "platform/window_list.h"

namespace wrenfold {

struct SpacerWindow {
  std::uint32_t windowID = 0;
  double x = 0;
  double width = 0;
};

struct WindowPassResult {
  std::vector<Layer25Win> windows;
  std::optional<SpacerWindow> spacer;  // the last spacer window listed
};

using CaptureWindow = std::function<std::shared_ptr<const Image>(std::uint32_t windowNumber)>;

// Keeps the windows that can be status items, notes the spacer, and attaches a picture to each:
// the cached one while the width is within 2 points (never for the clock and the meter, whose
// content keeps changing), else a fresh capture, else whatever the cache holds. Then forgets the
// pictures of windows the list no longer holds; an absent list says nothing and forgets none.
WindowPassResult collectStatusWindows(const std::optional<std::vector<WindowInfo>>& windowList,
                                      SnapshotCache& snapshotCache, bool forceRefreshSnapshots,
                                      const CaptureWindow& capture);

}  // namespace wrenfold

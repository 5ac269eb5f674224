#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "capture/menu_bar_geometry.h"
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
  std::vector<StatusItemWindow> windows;
  std::optional<SpacerWindow> spacer;  // the last spacer window listed
  // The number of every window in the list, whatever its layer, in increasing order; empty
  // when there was no list.
  std::vector<std::uint32_t> listedWindowNumbers;
};

using CaptureWindow = std::function<std::shared_ptr<const Image>(std::uint32_t windowNumber)>;

// Forgets what a map by window number holds for the windows no longer listed. A window keeps
// its number for as long as it exists, so such an entry is of a window gone for good. The map
// is ordered by number and `listed` is in increasing order, so the two are walked side by side.
template <typename ByWindowNumber>
void forgetUnlistedWindows(const std::vector<std::uint32_t>& listed, ByWindowNumber& entries) {
  auto next = listed.begin();
  for (auto entry = entries.begin(); entry != entries.end();) {
    while (next != listed.end() && *next < entry->first) ++next;
    entry = next != listed.end() && *next == entry->first ? std::next(entry) : entries.erase(entry);
  }
}

// Keeps the windows that can be status items, each on screen only where the window server says so
// and it starts at or right of `geometry`'s left limit, notes the spacer, and attaches a picture
// to each: the cached one while the width is within 2 points (never for the clock and the meter,
// whose content keeps changing), else a fresh capture, else whatever the cache holds. Then
// forgets the pictures of windows the list no longer holds; an absent list says nothing and
// forgets none.
WindowPassResult collectStatusWindows(const std::optional<std::vector<WindowInfo>>& windowList,
                                      const MenuBarGeometry& geometry, SnapshotCache& snapshotCache,
                                      bool forceRefreshSnapshots, const CaptureWindow& capture);

}  // namespace wrenfold

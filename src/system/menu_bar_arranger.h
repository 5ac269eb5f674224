#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/accessibility.h"
#include "platform/geometry.h"
#include "platform/platform.h"

namespace wrenfold {

// One item to be moved, copied from its record before the work leaves the main thread.
struct MovableTargetSpec {
  std::string id;
  std::string label;
  std::uint32_t windowID = 0;
  std::int32_t ownerPid = 0;  // where an event meant for its window is posted
  std::optional<AccessibilityElement> axElement;
  double fallbackW = 0;
  double fallbackH = 0;
};

struct SpacerFrame {
  std::uint32_t windowID = 0;
  Rect frame;
};

// Everything the background pass needs, copied so that it never reads the store.
struct ArrangementRequest {
  // Rightmost first, in the order the arrangement gives them, items behind the notch included.
  std::vector<MovableTargetSpec> visibleTargets;
  std::vector<MovableTargetSpec> hiddenTargets;
  std::vector<MovableTargetSpec> anchors;
  bool onlySyncSpacerBoundary = false;
};

// Why the arrangement could not even be tried: a service the apply needs to see or move items.
enum class MissingService { none, windowList, syntheticEvents };

struct ArrangementOutcome {
  // Where the spacer's right edge belongs: its own right edge once the items are arranged, where
  // that is on the bar, else the left edge of the leftmost visible item on the bar. Absent unless
  // read off live frames.
  std::optional<double> slotRightEdgeX;
  // Moves a re-read of the item's frame showed where they were sent.
  int movedCount = 0;
  // Items dragged, twice where the first did not take, that stayed where they were.
  std::vector<std::string> ignoredDragIds;
  MissingService missingService = MissingService::none;
};

inline constexpr double kMenuBarEventY = 14.0;

// A status item's window and the process an event meant for it is posted to.
struct WindowAddress {
  std::uint32_t windowID = 0;
  std::int32_t ownerPid = 0;
};

// The windows a drag's press and release name, so that the window server delivers them to those
// items wherever they stand, off the screen included; the release drops beside `dropBeside`.
struct DragWindows {
  WindowAddress pickUp;
  WindowAddress dropBeside;
};

// Holds Command and drags with the mouse from `from` to `to`, as a user would; blocks its
// thread for about 0.3 s. Without `windows` the press and release act on what stands under them.
void performHardwareCommandDrag(const Platform& platform, Point from, Point to,
                                const std::optional<DragWindows>& windows = std::nullopt);

// The spacer's window in the live window list, or absent.
std::optional<SpacerFrame> queryLiveSpacerFrame(const Platform& platform);

// Moves the items across the spacer and, for a full apply, into the target order. Runs off the
// main thread: it blocks between events and touches nothing but the Mac.
ArrangementOutcome arrangeMenuBar(const Platform& platform, const ArrangementRequest& request);

}  // namespace wrenfold

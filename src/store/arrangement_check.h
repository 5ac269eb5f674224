#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "capture/menu_bar_geometry.h"
#include "model/item_record.h"

namespace wrenfold {

// What an apply set out to do, by item key, taken when it started.
struct ArrangementPlan {
  std::vector<std::string> visibleTargets;  // rightmost first
  std::vector<std::string> hiddenTargets;
  bool checkOrder = true;  // false for a boundary sync, which leaves the order alone
};

struct UnreachedItem {
  std::string id;
  std::string label;
  std::string reason;  // "ignores drags", "behind the notch", …
  friend bool operator==(const UnreachedItem&, const UnreachedItem&) = default;
};

struct ArrangementCheck {
  std::vector<UnreachedItem> unreached;
  int hiddenOffScreen = 0;  // hidden items the bar really keeps off the screen
  // Labels of the visible items past the room right of the left limit, leftmost of the order:
  // no drag can show them, so they are not expected on the bar.
  std::vector<std::string> withoutRoom;
  bool hasCameraHousing = false;
  bool reached() const { return unreached.empty(); }
};

// Compares the menu bar a rescan found with the plan. Visible items are expected on the bar in
// plan order from the fixed items leftward for as long as there is room right of the left limit;
// those beyond the room are not expected. Hidden items are expected off the screen.
ArrangementCheck checkArrangement(const std::vector<MenuBarItemRecord>& scanned,
                                  const ArrangementPlan& plan, const MenuBarGeometry& geometry,
                                  const std::unordered_set<std::string>& ignoredDragIds);

// "2 item(s) could not be moved: VLC (ignores drags), Hushmark (behind the notch)".
std::string describeUnreached(const std::vector<UnreachedItem>& unreached);

// " · 2 item(s) do not fit right of the notch: VLC, Hushmark", or nothing when all fit.
std::string describeWithoutRoom(const ArrangementCheck& check);

}  // namespace wrenfold

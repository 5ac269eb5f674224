#include "store/arrangement_check.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "model/item_labels.h"
#include "store/hidden_rules.h"

namespace wrenfold {
namespace {

class ScannedBar {
 public:
  ScannedBar(const std::vector<MenuBarItemRecord>& scanned, const MenuBarGeometry& geometry)
      : scanned_(scanned), geometry_(geometry) {}

  const MenuBarItemRecord* find(const std::string& id) const {
    auto found = std::ranges::find(scanned_, id, [](const MenuBarItemRecord& r) { return r->id; });
    return found == scanned_.end() ? nullptr : &*found;
  }
  bool shows(const MenuBarItemRecord& item) const {
    return !item->isBehindNotchOrOffscreen && geometry_.showsAt(item->x);
  }
  // The left edge of the fixed items standing at the right end.
  double anchorEdge() const {
    double edge = geometry_.screen.maxX();
    for (const MenuBarItemRecord& item : scanned_) {
      if (isFixedRightSystemItem(item.fields()) && shows(item)) edge = std::min(edge, item->x);
    }
    return edge;
  }

 private:
  const std::vector<MenuBarItemRecord>& scanned_;
  const MenuBarGeometry& geometry_;
};

std::string offBarReason(const MenuBarGeometry& geometry) {
  return geometry.hasCameraHousing ? "behind the notch" : "off the screen";
}

}  // namespace

ArrangementCheck checkArrangement(const std::vector<MenuBarItemRecord>& scanned,
                                  const ArrangementPlan& plan, const MenuBarGeometry& geometry,
                                  const std::unordered_set<std::string>& ignoredDragIds) {
  const ScannedBar bar(scanned, geometry);
  ArrangementCheck check;
  check.hasCameraHousing = geometry.hasCameraHousing;
  auto fail = [&](const MenuBarItemRecord& item, const std::string& otherwise) {
    const bool ignored = ignoredDragIds.contains(item->id);
    check.unreached.push_back(
        {item->id, displayLabel(item), ignored ? "ignores drags" : otherwise});
  };

  double room = bar.anchorEdge();
  double lastShownX = std::numeric_limits<double>::infinity();
  for (const std::string& id : plan.visibleTargets) {
    const MenuBarItemRecord* item = bar.find(id);
    if (!item) continue;  // its application quit meanwhile
    room -= (*item)->width;
    // The scan rounds narrow items up to a whole slot, so one the room seems to lack may show.
    const bool past = room < geometry.leftLimit;
    if (past && !bar.shows(*item)) {
      if (plan.checkOrder) check.withoutRoom.push_back(displayLabel(*item));
      continue;
    }
    if (!bar.shows(*item)) {
      fail(*item, offBarReason(geometry));
      continue;
    }
    if (plan.checkOrder && (*item)->x > lastShownX) fail(*item, "out of order");
    lastShownX = std::min(lastShownX, (*item)->x);
  }
  for (const std::string& id : plan.hiddenTargets) {
    const MenuBarItemRecord* item = bar.find(id);
    if (!item) continue;
    if (geometry.showsAt((*item)->x)) {
      fail(*item, "still shown");
    } else {
      ++check.hiddenOffScreen;
    }
  }
  return check;
}

std::string describeUnreached(const std::vector<UnreachedItem>& unreached) {
  std::string text = std::to_string(unreached.size()) + " item(s) could not be moved: ";
  for (std::size_t index = 0; index < unreached.size(); ++index) {
    if (index > 0) text += ", ";
    text += unreached[index].label + " (" + unreached[index].reason + ")";
  }
  return text;
}

std::string describeWithoutRoom(const ArrangementCheck& check) {
  if (check.withoutRoom.empty()) return "";
  std::string text = " · " + std::to_string(check.withoutRoom.size()) +
                     " item(s) do not fit right of the " +
                     (check.hasCameraHousing ? "notch: " : "app menus: ");
  for (std::size_t index = 0; index < check.withoutRoom.size(); ++index) {
    text += (index > 0 ? ", " : "") + check.withoutRoom[index];
  }
  return text;
}

}  // namespace wrenfold

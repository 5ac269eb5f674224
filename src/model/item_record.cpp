#include "model/item_record.h"

namespace wrenfold {
namespace {

bool sameSnapshot(const std::shared_ptr<const Image>& a, const std::shared_ptr<const Image>& b) {
  if (!a || !b) return a == b;
  return a == b || *a == *b;
}

}  // namespace

bool operator==(const MenuBarItemFields& a, const MenuBarItemFields& b) {
  return a.id == b.id && a.pid == b.pid && a.windowID == b.windowID && a.bundleId == b.bundleId &&
         a.appName == b.appName && a.itemTitle == b.itemTitle &&
         a.itemDescription == b.itemDescription && a.x == b.x && a.y == b.y &&
         a.width == b.width && a.height == b.height &&
         a.isBehindNotchOrOffscreen == b.isBehindNotchOrOffscreen &&
         a.isOwnAppDefault == b.isOwnAppDefault &&
         a.isSystemControlCenter == b.isSystemControlCenter &&
         a.controlCenterDefaultsKey == b.controlCenterDefaultsKey &&
         a.fallbackSymbol == b.fallbackSymbol && a.shortBadgeText == b.shortBadgeText &&
         sameSnapshot(a.liveSnapshot, b.liveSnapshot) && a.axElement == b.axElement;
}

}  // namespace wrenfold

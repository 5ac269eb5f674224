#include "model/item_record.h"

#include "model/key_hash.h"

namespace wrenfold {
namespace {

bool sameSnapshot(const std::shared_ptr<const Image>& a, const std::shared_ptr<const Image>& b) {
  if (!a || !b) return a == b;
  return a == b || *a == *b;
}

MenuBarItemDigest digestOf(const MenuBarItemFields& fields) {
  const auto& moduleKey = fields.controlCenterDefaultsKey;
  return {.id = fields.id,
          .idHash = keyHash(fields.id),
          .bundleIdHash = keyHash(fields.bundleId),
          .controlCenterDefaultsKeyHash = moduleKey ? keyHash(*moduleKey) : 0,
          .x = fields.x,
          .width = fields.width,
          .hasControlCenterDefaultsKey = moduleKey.has_value(),
          .isBehindNotchOrOffscreen = fields.isBehindNotchOrOffscreen};
}

}  // namespace

// The digest is taken from the fields in their final place, since it views their id.
MenuBarItemRecord::Shared::Shared(MenuBarItemFields movedFields) : fields(std::move(movedFields)) {
  digest = digestOf(fields);
}

MenuBarItemRecord::MenuBarItemRecord(MenuBarItemFields fields)
    : shared_(std::make_shared<const Shared>(std::move(fields))) {}

bool operator==(const MenuBarItemFields& a, const MenuBarItemFields& b) {
  return a.id == b.id && a.pid == b.pid && a.windowID == b.windowID && a.bundleId == b.bundleId &&
         a.appName == b.appName && a.itemTitle == b.itemTitle &&
         a.itemDescription == b.itemDescription && a.x == b.x && a.y == b.y && a.width == b.width &&
         a.height == b.height && a.isBehindNotchOrOffscreen == b.isBehindNotchOrOffscreen &&
         a.isOwnAppDefault == b.isOwnAppDefault &&
         a.isSystemControlCenter == b.isSystemControlCenter &&
         a.controlCenterDefaultsKey == b.controlCenterDefaultsKey &&
         a.fallbackSymbol == b.fallbackSymbol && a.shortBadgeText == b.shortBadgeText &&
         sameSnapshot(a.liveSnapshot, b.liveSnapshot) && a.axElement == b.axElement;
}

}  // namespace wrenfold

#include "cli/item_json.h"

#include <algorithm>

#include "model/item_labels.h"
#include "store/hidden_rules.h"

namespace wrenfold {

int slotOnBar(const WrenfoldStore& store, const MenuBarItemRecord& item) {
  const auto& onBar = store.onBarRightToLeftItems();
  auto found = std::ranges::find(onBar, item->id, [](const MenuBarItemRecord& r) { return r->id; });
  return found == onBar.end() ? 0 : static_cast<int>(found - onBar.begin()) + 1;
}

nlohmann::json itemToJson(const WrenfoldStore& store, const MenuBarItemRecord& item) {
  nlohmann::json object = {
      {"id", item->id},
      {"pid", item->pid},
      {"windowID", item->windowID},
      {"bundleId", item->bundleId},
      {"appName", item->appName},
      {"itemTitle", item->itemTitle},
      {"itemDescription", item->itemDescription},
      {"x", item->x},
      {"y", item->y},
      {"width", item->width},
      {"height", item->height},
      {"isBehindNotchOrOffscreen", item->isBehindNotchOrOffscreen},
      {"isOwnAppDefault", item->isOwnAppDefault},
      {"isSystemControlCenter", item->isSystemControlCenter},
      {"controlCenterDefaultsKey", item->controlCenterDefaultsKey
                                       ? nlohmann::json(*item->controlCenterDefaultsKey)
                                       : nlohmann::json(nullptr)},
      {"fallbackSymbol", item->fallbackSymbol},
      {"shortBadgeText", item->shortBadgeText},
      {"displayLabel", displayLabel(item)},
      {"compactStripLabel", compactStripLabel(item)},
      {"fixed", isFixedRightSystemItem(item)},
      {"hidden", store.isHiddenInTarget(item)},
      {"pinned", store.isPinned(item)},
      {"moved", store.isItemMoved(item)},
      {"hasSnapshot", item->liveSnapshot != nullptr},
  };
  int slot = slotOnBar(store, item);
  object["slot"] = slot > 0 ? nlohmann::json(slot) : nlohmann::json(nullptr);
  return object;
}

}  // namespace wrenfold

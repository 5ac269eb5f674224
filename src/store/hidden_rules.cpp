#include "store/hidden_rules.h"

#include <algorithm>
#include <unordered_set>

#include "model/item_key.h"

namespace wrenfold {

bool isFixedRightSystemItem(const MenuBarItemFields& item) {
  using namespace fixed_right_keys;
  const auto& moduleKey = item.controlCenterDefaultsKey;
  if (moduleKey && (*moduleKey == kClockModuleKey || *moduleKey == kControlCenterModuleKey)) {
    return true;
  }
  return item.bundleId == kWrenfoldBundleId;
}

bool isPinned(const std::vector<std::string>& pinnedKeys, const MenuBarItemFields& item) {
  return std::ranges::any_of(
      pinnedKeys, [&](const std::string& key) { return key == item.id || key == item.bundleId; });
}

std::vector<std::string> computeDefaultHiddenIdsForPreset(
    const MenuBarPreset& preset, const std::vector<MenuBarItemRecord>& items) {
  std::vector<std::string> hiddenIds;
  std::unordered_set<std::string> seen;
  for (const MenuBarItemRecord& item : items) {
    bool matched = std::ranges::any_of(preset.hiddenMatchers, [&](const std::string& matcher) {
      return hiddenMatcherMatches(matcher, item.fields());
    });
    if (matched && seen.insert(item->id).second) hiddenIds.push_back(item->id);
  }
  return hiddenIds;
}

}  // namespace wrenfold

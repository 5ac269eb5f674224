#include "store/hidden_rules.h"

#include <algorithm>
#include <unordered_set>

#include "model/item_key.h"
#include "model/key_hash.h"

namespace wrenfold {

namespace {

constexpr std::string_view kClockModuleKey = "Clock";
constexpr std::string_view kControlCenterModuleKey = "ControlCenter";
constexpr std::uint64_t kClockModuleKeyHash = keyHash(kClockModuleKey);
constexpr std::uint64_t kControlCenterModuleKeyHash = keyHash(kControlCenterModuleKey);
constexpr std::uint64_t kWrenfoldBundleIdHash = keyHash(kWrenfoldBundleId);

}  // namespace

bool isFixedRightSystemItem(const MenuBarItemFields& item) {
  const auto& moduleKey = item.controlCenterDefaultsKey;
  if (moduleKey && (*moduleKey == kClockModuleKey || *moduleKey == kControlCenterModuleKey)) {
    return true;
  }
  return item.bundleId == kWrenfoldBundleId;
}

bool isFixedRightSystemItem(const MenuBarItemRecord& item) {
  const MenuBarItemDigest& digest = item.digest();
  const std::uint64_t moduleKey = digest.controlCenterDefaultsKeyHash;
  const bool mayBeFixed =
      (digest.hasControlCenterDefaultsKey &&
       (moduleKey == kClockModuleKeyHash || moduleKey == kControlCenterModuleKeyHash)) ||
      digest.bundleIdHash == kWrenfoldBundleIdHash;
  return mayBeFixed && isFixedRightSystemItem(item.fields());
}

bool isPinned(const std::vector<std::string>& pinnedKeys, const MenuBarItemFields& item) {
  return std::ranges::any_of(pinnedKeys, [&](const std::string& key) {
    return key == item.id || key == item.bundleId;
  });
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

#pragma once

#include <string>
#include <vector>

#include "model/item_key.h"
#include "model/item_record.h"
#include "model/key_hash.h"
#include "model/menu_bar_preset.h"

namespace wrenfold {

namespace fixed_right_keys {
inline constexpr std::string_view kClockModuleKey = "Clock";
inline constexpr std::string_view kControlCenterModuleKey = "ControlCenter";
inline constexpr std::uint64_t kClockModuleKeyHash = keyHash(kClockModuleKey);
inline constexpr std::uint64_t kControlCenterModuleKeyHash = keyHash(kControlCenterModuleKey);
inline constexpr std::uint64_t kWrenfoldBundleIdHash = keyHash(kWrenfoldBundleId);
}  // namespace fixed_right_keys

// The clock, the Control Center item and this program's own item: they stay at the right end
// and are never reordered or hidden.
bool isFixedRightSystemItem(const MenuBarItemFields& item);

// The same test, which rules most items out by the hashes their records carry. Inline, as every
// sort asks it of every item.
inline bool isFixedRightSystemItem(const MenuBarItemRecord& item) {
  using namespace fixed_right_keys;
  const MenuBarItemDigest& digest = item.digest();
  const std::uint64_t moduleKey = digest.controlCenterDefaultsKeyHash;
  const bool mayBeFixed =
      (digest.hasControlCenterDefaultsKey &&
       (moduleKey == kClockModuleKeyHash || moduleKey == kControlCenterModuleKeyHash)) ||
      digest.bundleIdHash == kWrenfoldBundleIdHash;
  return mayBeFixed && isFixedRightSystemItem(item.fields());
}

bool isPinned(const std::vector<std::string>& pinnedKeys, const MenuBarItemFields& item);

// The ids of the items the preset's matchers hide, in item order, each once.
std::vector<std::string> computeDefaultHiddenIdsForPreset(
    const MenuBarPreset& preset, const std::vector<MenuBarItemRecord>& items);

}  // namespace wrenfold

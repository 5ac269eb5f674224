#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "store/wrenfold_store.h"

namespace wrenfold {
namespace {

// Every key that names the item: its own, its bare bundle identifier, and its application's
// other keys ("<bundle identifier>::…").
void forgetItemKeys(WrenfoldConfig& config, const MenuBarItemFields& item) {
  const auto namesItem = [&](const std::string& key) {
    return key == item.id || (!item.bundleId.empty() &&
                              (key == item.bundleId || key.starts_with(item.bundleId + "::")));
  };
  std::erase_if(config.hiddenKeys, namesItem);
  std::erase_if(config.orderedKeys, namesItem);
  std::erase_if(config.pinnedKeys, namesItem);
}

}  // namespace

void WrenfoldStore::setAccessibilityTrusted(bool trusted) {
  assign(axTrusted_, trusted, StoreField::axTrusted);
}

void WrenfoldStore::stopHidingItem(const MenuBarItemFields& item) {
  ChangeScope scope(*this);
  WrenfoldConfig updated = config_;
  std::erase_if(updated.hiddenKeys,
                [&](const std::string& key) { return key == item.id || key == item.bundleId; });
  assign(config_, std::move(updated), StoreField::config);
  saveConfig();
}

void WrenfoldStore::forgetItem(const MenuBarItemFields& item) {
  ChangeScope scope(*this);
  WrenfoldConfig updated = config_;
  forgetItemKeys(updated, item);
  assign(config_, std::move(updated), StoreField::config);
  persistActivePresetCustomization();
}

void WrenfoldStore::afterDelay(double seconds, std::function<void()> work) {
  afterDelay(seconds, [work = std::move(work)](WrenfoldStore&) { work(); });
}

}  // namespace wrenfold

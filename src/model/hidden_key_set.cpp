#include "model/hidden_key_set.h"

#include "model/item_key.h"
#include "model/key_hash.h"

namespace wrenfold {

// A key names an item by being its id, its bundle or its bare module key; by being its module
// key behind the Control Center prefix; or by being a numbered key of its bundle. The set
// holds the text each of those forms compares with the item.
HiddenKeySet::HiddenKeySet(const std::vector<std::string>& hiddenKeys) : keys_(hiddenKeys) {
  for (std::string_view key : hiddenKeys) {
    addForm(key);
    if (key.starts_with(kControlCenterKeyPrefix))
      addForm(key.substr(kControlCenterKeyPrefix.size()));
    for (auto infix = key.find(kNumberedItemInfix); infix != std::string_view::npos;
         infix = key.find(kNumberedItemInfix, infix + 1)) {
      addForm(key.substr(0, infix));
    }
  }
}

bool HiddenKeySet::holdsByText(const MenuBarItemRecord& item) const {
  const MenuBarItemFields& fields = item.fields();
  return isItemInHiddenKeys(keys_, fields.id, fields.bundleId, fields.controlCenterDefaultsKey);
}

void HiddenKeySet::addForm(std::string_view form) {
  const std::uint64_t bit = keyHash(form) % kFilterBits;
  filter_[bit / 64] |= std::uint64_t{1} << (bit % 64);
}

}  // namespace wrenfold

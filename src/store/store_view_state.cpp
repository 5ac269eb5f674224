#include <optional>
#include <string>
#include <utility>

#include "store/wrenfold_store.h"
#include "system/launch_at_login.h"

namespace wrenfold {

void WrenfoldStore::setSelectedItemId(std::optional<std::string> id) {
  assign(selectedItemId_, std::move(id), StoreField::selectedItemId);
}

bool WrenfoldStore::isLaunchAtLoginOn() const {
  return wrenfold::isLaunchAtLoginOn(*platform_.loginItem);
}

bool WrenfoldStore::setLaunchAtLogin(bool on) {
  return wrenfold::setLaunchAtLogin(*platform_.loginItem, on);
}

}  // namespace wrenfold

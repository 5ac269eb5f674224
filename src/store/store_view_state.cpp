#include <optional>
#include <string>
#include <utility>

#include "store/wrenfold_store.h"

namespace wrenfold {

void WrenfoldStore::setSelectedItemId(std::optional<std::string> id) {
  assign(selectedItemId_, std::move(id), StoreField::selectedItemId);
}

void WrenfoldStore::setStatusMessage(std::string message) {
  assign(statusMessage_, std::move(message), StoreField::statusMessage);
}

}  // namespace wrenfold

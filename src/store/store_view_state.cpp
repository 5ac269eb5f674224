#include <optional>
#include <string>
#include <utility>

#include "store/wrenfold_store.h"

namespace wrenfold {

void WrenfoldStore::setSelectedItemId(std::optional<std::string> id) {
  assign(selectedItemId_, std::move(id), StoreField::selectedItemId);
}

void WrenfoldStore::setHoveredItemId(std::optional<std::string> id) {
  assign(hoveredItemId_, std::move(id), StoreField::hoveredItemId);
}

void WrenfoldStore::setStatusMessage(std::string message) {
  assign(statusMessage_, std::move(message), StoreField::statusMessage);
}

void WrenfoldStore::setShowSavePresetSheet(bool shown) {
  assign(showSavePresetSheet_, shown, StoreField::showSavePresetSheet);
}

void WrenfoldStore::setNewPresetName(std::string name) {
  assign(newPresetName_, std::move(name), StoreField::newPresetName);
}

void WrenfoldStore::setNewPresetCategory(std::string category) {
  assign(newPresetCategory_, std::move(category), StoreField::newPresetCategory);
}

void WrenfoldStore::setSelectedCategory(std::string category) {
  assign(selectedCategory_, std::move(category), StoreField::selectedCategory);
}

}  // namespace wrenfold

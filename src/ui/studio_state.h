#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "base/change_notifier.h"

namespace wrenfold {

enum class StudioField : std::size_t {
  hoveredItemId,
  showSavePresetSheet,
  newPresetName,
  newPresetCategory,
  selectedCategory,
  count,
};
using StudioChanges = FieldChanges<StudioField>;

// What the studio is in the middle of: the item under the pointer, the save sheet and what is
// typed into it, the category the preset picker shows. The studio view owns it and its rows
// share it; none of it is saved or seen outside the studio.
class StudioState {
 public:
  using Observer = ChangeNotifier<StudioField>::Observer;
  using ObserverId = ChangeNotifier<StudioField>::ObserverId;

  ObserverId subscribe(Observer observer) { return notifier_.subscribe(std::move(observer)); }
  void unsubscribe(ObserverId id) { notifier_.unsubscribe(id); }

  const std::optional<std::string>& hoveredItemId() const { return hoveredItemId_; }
  bool showSavePresetSheet() const { return showSavePresetSheet_; }
  const std::string& newPresetName() const { return newPresetName_; }
  const std::string& newPresetCategory() const { return newPresetCategory_; }
  const std::string& selectedCategory() const { return selectedCategory_; }

  // Observers hear only of real changes.
  void setHoveredItemId(std::optional<std::string> id) {
    notifier_.assign(hoveredItemId_, std::move(id), StudioField::hoveredItemId);
  }
  void setShowSavePresetSheet(bool shown) {
    notifier_.assign(showSavePresetSheet_, shown, StudioField::showSavePresetSheet);
  }
  void setNewPresetName(std::string name) {
    notifier_.assign(newPresetName_, std::move(name), StudioField::newPresetName);
  }
  void setNewPresetCategory(std::string category) {
    notifier_.assign(newPresetCategory_, std::move(category), StudioField::newPresetCategory);
  }
  void setSelectedCategory(std::string category) {
    notifier_.assign(selectedCategory_, std::move(category), StudioField::selectedCategory);
  }

 private:
  std::optional<std::string> hoveredItemId_;
  bool showSavePresetSheet_ = false;
  std::string newPresetName_;
  std::string newPresetCategory_ = "Studio & Audio";
  std::string selectedCategory_ = "All Categories";
  ChangeNotifier<StudioField> notifier_;
};

}  // namespace wrenfold

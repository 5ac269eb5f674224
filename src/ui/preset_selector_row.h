#pragma once

#include <QFrame>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/menu_bar_preset.h"
#include "store/wrenfold_store.h"
#include "ui/store_observation.h"
#include "ui/studio_state.h"

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace wrenfold {

class ElidedLabel;

// Choosing the arrangement: the category and preset pickers, the star that makes the active
// preset a favourite, the button that ties it to the main screen's kind of display, one chip per
// favourite, and the way into saving a preset of one's own.
class PresetSelectorRow : public QFrame {
 public:
  PresetSelectorRow(std::shared_ptr<WrenfoldStore> store, std::shared_ptr<StudioState> studio,
                    QWidget* parent = nullptr);

 private:
  // What the row shows; the configuration also changes with every move, which changes none of it.
  struct Contents {
    std::string selectedCategory;
    std::string activePresetId;
    std::vector<std::string> favoritePresetIds;
    std::vector<MenuBarPreset> customPresets;
    std::vector<DisplayPreset> displayPresets;
    std::optional<DisplayKind> display;

    friend bool operator==(const Contents&, const Contents&) = default;
  };

  Contents contentsNow() const;
  void redraw();
  void fillCategories();
  void fillPresets();
  void drawStar();
  void drawDisplayTie();
  void toggleDisplayTie();
  void fillFavorites();
  void categoryChosen(int index);
  void presetChosen(int index);
  // A preset selected outside the category shown (a favourite, the quick menu) takes the
  // picker to its category, unless it shows them all.
  void followActivePreset();

  std::shared_ptr<WrenfoldStore> store_;
  std::shared_ptr<StudioState> studio_;
  std::string followedPresetId_;
  QComboBox* category_;
  QComboBox* preset_;
  QToolButton* star_;
  QToolButton* displayTie_;
  ElidedLabel* subtitle_;
  QScrollArea* favoritesArea_;
  QHBoxLayout* favorites_;
  std::optional<Contents> drawn_;
  StoreObservation observation_;
  Observation<StudioState> studioObservation_;
};

}  // namespace wrenfold

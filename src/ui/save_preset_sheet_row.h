#pragma once

#include <QFrame>
#include <memory>

#include "store/wrenfold_store.h"
#include "ui/studio_state.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace wrenfold {

// Saving the current arrangement as a preset of one's own, shown while the studio has the sheet
// open. The name and category typed here live in the studio's state.
class SavePresetSheetRow : public QFrame {
 public:
  SavePresetSheetRow(std::shared_ptr<WrenfoldStore> store, std::shared_ptr<StudioState> studio,
                     QWidget* parent = nullptr);

 private:
  void redraw();
  void save();

  std::shared_ptr<WrenfoldStore> store_;
  std::shared_ptr<StudioState> studio_;
  QComboBox* category_;
  QLineEdit* name_;
  QPushButton* save_;
  Observation<StudioState> observation_;
};

}  // namespace wrenfold

#pragma once

#include <QFrame>
#include <memory>

#include "store/wrenfold_store.h"
#include "ui/store_observation.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace wrenfold {

// Saving the current arrangement as a preset of one's own, shown while the store says the sheet
// is open. The name and category typed here live in the store.
class SavePresetSheetRow : public QFrame {
 public:
  explicit SavePresetSheetRow(std::shared_ptr<WrenfoldStore> store, QWidget* parent = nullptr);

 private:
  void redraw();
  void save();

  std::shared_ptr<WrenfoldStore> store_;
  QComboBox* category_;
  QLineEdit* name_;
  QPushButton* save_;
  StoreObservation observation_;
};

}  // namespace wrenfold

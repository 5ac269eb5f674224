#pragma once

#include <QFrame>
#include <memory>

#include "store/wrenfold_store.h"
#include "ui/store_observation.h"

class QLabel;
class QLineEdit;

namespace wrenfold {

class OnMenuBarRowList;

// The items on the menu bar in their target order, rightmost first, with a filter; rows move by
// dragging or with their arrows.
class OnMenuBarColumnView : public QFrame {
 public:
  explicit OnMenuBarColumnView(std::shared_ptr<WrenfoldStore> store, QWidget* parent = nullptr);

  OnMenuBarRowList* rows() const { return rows_; }
  QLineEdit* filterField() const { return filter_; }

 private:
  void redrawCount();

  std::shared_ptr<WrenfoldStore> store_;
  QLineEdit* filter_;
  QLabel* count_;
  OnMenuBarRowList* rows_;
  StoreObservation observation_;
};

}  // namespace wrenfold

#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "store/wrenfold_store.h"
#include "ui/store_observation.h"

class QLabel;
class QPushButton;

namespace wrenfold {

// The studio's title with the counts of the lists, and the window-wide actions: asking for
// Accessibility while the program lacks it, the floating bar and a fresh capture.
class StudioHeaderRow : public QWidget {
 public:
  // Without `toggleFloatingBar` the floating bar's button is shown disabled.
  StudioHeaderRow(std::shared_ptr<WrenfoldStore> store, std::function<void()> toggleFloatingBar,
                  QWidget* parent = nullptr);

 private:
  void redraw();

  std::shared_ptr<WrenfoldStore> store_;
  QLabel* counts_;
  QPushButton* grantAccessibility_;
  QPushButton* showHidden_;
  StoreObservation observation_;
};

}  // namespace wrenfold

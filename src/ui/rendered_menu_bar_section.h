#pragma once

#include <QFrame>
#include <memory>

#include "store/wrenfold_store.h"
#include "ui/store_observation.h"
#include "ui/studio_state.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace wrenfold {

class MenuBarStripView;
class SelectedItemInspectorRow;

// The rendered menu bar with what it would free and what moved, the buttons that apply the
// arrangement or forget the moves, and the inspector of one item.
class RenderedMenuBarSection : public QFrame {
 public:
  RenderedMenuBarSection(std::shared_ptr<WrenfoldStore> store, std::shared_ptr<StudioState> studio,
                         QWidget* parent = nullptr);

  MenuBarStripView* strip() const { return strip_; }
  SelectedItemInspectorRow* inspector() const { return inspector_; }

 private:
  void redraw();

  std::shared_ptr<WrenfoldStore> store_;
  QLabel* frees_;
  QLabel* moved_;
  QPushButton* reset_;
  QPushButton* apply_;
  MenuBarStripView* strip_;
  SelectedItemInspectorRow* inspector_;
  StoreObservation observation_;
};

}  // namespace wrenfold

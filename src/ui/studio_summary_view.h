#pragma once

#include <QLabel>
#include <QWidget>

#include <memory>

#include "store/wrenfold_store.h"

namespace wrenfold {

// The studio's header counts and its status line, redrawn whenever the store changes.
class StudioSummaryView : public QWidget {
 public:
  explicit StudioSummaryView(std::shared_ptr<WrenfoldStore> store, QWidget* parent = nullptr);
  ~StudioSummaryView() override;

 private:
  void redraw();

  std::shared_ptr<WrenfoldStore> store_;
  WrenfoldStore::ObserverId observer_ = 0;
  QLabel* counts_;
  QLabel* status_;
};

}  // namespace wrenfold

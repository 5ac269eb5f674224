#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "model/item_record.h"
#include "store/wrenfold_store.h"
#include "ui/store_observation.h"

class QHBoxLayout;
class QToolButton;

namespace wrenfold {

// The floating app bar's content: one badge per pinned item, each opening its item's menu in
// the menu bar, and the button that hides the bar. It follows the store by itself.
class FloatingBarView : public QWidget {
 public:
  FloatingBarView(std::shared_ptr<WrenfoldStore> store, std::function<void()> hide,
                  QWidget* parent = nullptr);

  std::vector<MenuBarItemRecord> pinnedItems() const;
  // The badges as drawn now, left to right.
  std::vector<QWidget*> badges() const;
  QToolButton* closeButton() const { return closeButton_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void rebuildBadges();

  std::shared_ptr<WrenfoldStore> store_;
  QHBoxLayout* badgeRow_;
  QToolButton* closeButton_;
  StoreObservation observation_;
};

}  // namespace wrenfold

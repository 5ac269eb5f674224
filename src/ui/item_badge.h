#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <functional>
#include <memory>

#include "model/item_record.h"
#include "platform/image.h"

namespace wrenfold {

// The badge's help text: the item's label and its width.
std::string iconBadgeToolTip(const MenuBarItemFields& item);

// An item's icon as the lists show it: its captured picture, or its glyph, on a small piece of
// dark menu bar, `height` points high, marked when selected. Clicking it calls `onTap`.
class ItemBadge : public QAbstractButton {
 public:
  ItemBadge(MenuBarItemRecord item, bool isSelected, double height, std::function<void()> onTap,
            QWidget* parent = nullptr);

  bool isSelected() const { return isSelected_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  MenuBarItemRecord item_;
  bool isSelected_;
  double height_;
  QPixmap snapshot_;
};

}  // namespace wrenfold

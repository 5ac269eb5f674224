#pragma once

#include <QWidget>
#include <memory>

#include "model/item_record.h"
#include "store/wrenfold_store.h"

namespace wrenfold {

// A list row that stands for one item and offers the item's context menu on a right click.
class ItemContextRow : public QWidget {
 public:
  ItemContextRow(std::shared_ptr<WrenfoldStore> store, MenuBarItemRecord item,
                 QWidget* parent = nullptr);

  const MenuBarItemRecord& item() const { return item_; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

  std::shared_ptr<WrenfoldStore> store_;
  MenuBarItemRecord item_;
};

}  // namespace wrenfold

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
  // Whether the row shows `item` as it is: the same item, moved at most. A drag moves items
  // without changing what their rows show, and the rows stay.
  bool showsAsIs(const MenuBarItemRecord& item) const;
  // The same item as a later scan found it; the row acts on this record from now on, since the
  // old one's place and Accessibility handle are out of date.
  virtual void takeRecord(MenuBarItemRecord item) { item_ = std::move(item); }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

  std::shared_ptr<WrenfoldStore> store_;
  MenuBarItemRecord item_;
};

}  // namespace wrenfold

#include "ui/item_context_row.h"

#include <QContextMenuEvent>

#include "ui/menu_bar_item_context_menu_content.h"

namespace wrenfold {

ItemContextRow::ItemContextRow(std::shared_ptr<WrenfoldStore> store, MenuBarItemRecord item,
                               QWidget* parent)
    : QWidget(parent), store_(std::move(store)), item_(std::move(item)) {
  setObjectName(QString::fromStdString(item_->id));
}

bool ItemContextRow::showsAsIs(const MenuBarItemRecord& item) const {
  if (item_->id != item->id) return false;
  MenuBarItemFields placedAsNew = item_.fields();
  placedAsNew.x = item->x;
  placedAsNew.y = item->y;
  placedAsNew.axElement = item->axElement;
  return placedAsNew == item.fields();
}

void ItemContextRow::contextMenuEvent(QContextMenuEvent* event) {
  auto* menu = new MenuBarItemContextMenuContent(store_, item_, this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace wrenfold

#pragma once

#include <QMenu>
#include <memory>
#include <string>
#include <vector>

#include "model/item_record.h"
#include "store/wrenfold_store.h"

namespace wrenfold {

enum class ItemMenuAction {
  openMenu,
  toggleHide,
  pinRightmost,
  divider,
  whyInMenuBar,
  disableHolistically,
  revealApp,
  revealLaunchAgent,
  quit,
  uninstall,
};

struct ItemMenuEntry {
  ItemMenuAction action;
  std::string title;  // empty for a divider

  friend bool operator==(const ItemMenuEntry&, const ItemMenuEntry&) = default;
};

// What the item's menu offers, in order, decided from the store's hidden set and a fresh
// diagnosis of why the item is in the menu bar.
std::vector<ItemMenuEntry> itemContextMenuEntries(const WrenfoldStore& store,
                                                  const MenuBarItemRecord& item);

// The actions offered for one item: the right-click menu of its cell and rows, and the menu of
// the rows' menu buttons. The entries are built again, and the provenance diagnosed again, each
// time the menu is about to show, so it follows whatever happened since it was made.
class MenuBarItemContextMenuContent : public QMenu {
 public:
  MenuBarItemContextMenuContent(std::shared_ptr<WrenfoldStore> store, MenuBarItemRecord item,
                                QWidget* parent = nullptr);

  // Builds the entries now; showing the menu does it as well.
  void rebuild();
  // The same item as a later scan found it; the entries follow when the menu is next shown.
  void setItem(MenuBarItemRecord item) { item_ = std::move(item); }

 private:
  void perform(ItemMenuAction action);

  std::shared_ptr<WrenfoldStore> store_;
  MenuBarItemRecord item_;
};

}  // namespace wrenfold

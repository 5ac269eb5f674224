#pragma once

#include <memory>
#include <string>

#include "model/item_record.h"
#include "store/wrenfold_store.h"
#include "ui/item_context_row.h"

class QLabel;

namespace wrenfold {

class ElidedLabel;
class MenuBarItemContextMenuContent;

// One item of the "On Menu Bar" column at its place in the target order: handle or lock, slot,
// icon, label and state, and the buttons that move, hide, open or explain it. Mouse presses on
// the row itself pass to the list, which owns row dragging.
class OnMenuBarRow : public ItemContextRow {
 public:
  struct Look {
    bool selected = false;
    bool dragged = false;
    bool moved = false;

    friend bool operator==(const Look&, const Look&) = default;
  };

  OnMenuBarRow(std::shared_ptr<WrenfoldStore> store, MenuBarItemRecord item, int index, Look look,
               QWidget* parent = nullptr);

  // Moves the row to another place or look; a redraw keeps the rows of unchanged records.
  void setPlace(int index, Look look);
  // Whether the row shows `item` as it is now: the same item, which at most stands elsewhere on
  // the screen or has another Accessibility handle. Such a row takes the new record in place of
  // being made again, as after every apply, when each moved item comes back from the rescan.
  bool showsAsIs(const MenuBarItemRecord& item) const;
  void takeRecord(MenuBarItemRecord item);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* makeIdentity();
  void addButtons();
  void hideItem();

  bool fixed_;
  Look look_;
  QLabel* slot_;
  ElidedLabel* caption_;
  MenuBarItemContextMenuContent* itemMenu_ = nullptr;
  QLabel* movedBadge_;
};

// The caption under a row's label: its width, then where it stands.
std::string onMenuBarRowCaption(const MenuBarItemFields& item, int index, bool fixed);

}  // namespace wrenfold

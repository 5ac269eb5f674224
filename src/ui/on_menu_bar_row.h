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
  // Its menu acts on the new record too.
  void takeRecord(MenuBarItemRecord item) override;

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

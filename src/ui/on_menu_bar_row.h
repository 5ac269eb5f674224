#pragma once

#include <memory>
#include <string>

#include "model/item_record.h"
#include "store/wrenfold_store.h"
#include "ui/item_context_row.h"

namespace wrenfold {

// One item of the "On Menu Bar" column at its place in the target order: handle or lock, slot,
// icon, label and state, and the buttons that move, hide, open or explain it. Mouse presses on
// the row itself pass to the list, which owns row dragging.
class OnMenuBarRow : public ItemContextRow {
 public:
  struct Look {
    bool selected = false;
    bool dragged = false;
  };

  OnMenuBarRow(std::shared_ptr<WrenfoldStore> store, MenuBarItemRecord item, int index, Look look,
               QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* makeIdentity(int index, bool fixed);
  void addButtons(bool fixed);
  void hideItem();

  Look look_;
};

// The caption under a row's label: its width, then where it stands.
std::string onMenuBarRowCaption(const MenuBarItemFields& item, int index, bool fixed);

}  // namespace wrenfold

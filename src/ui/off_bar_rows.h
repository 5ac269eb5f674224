#pragma once

#include <QWidget>
#include <memory>

#include "capture/addable_candidate.h"
#include "model/item_record.h"
#include "store/wrenfold_store.h"
#include "ui/item_context_row.h"

namespace wrenfold {

// The rows of the "Hidden & Off Menu Bar" column. Item rows offer the item's context menu on a
// right click; every button is one store operation.

// The offer to switch off the user switcher, which takes 135 points of the bar.
QWidget* makeUserSwitcherBanner(std::shared_ptr<WrenfoldStore> store, QWidget* parent);

// A hidden item: what it saves, and bringing it back. Item rows act on the record they hold when
// pressed.
ItemContextRow* makeHiddenItemRow(std::shared_ptr<WrenfoldStore> store,
                                  const MenuBarItemRecord& item, QWidget* parent);

// An item the notch hides although the arrangement shows it.
ItemContextRow* makeBehindNotchRow(std::shared_ptr<WrenfoldStore> store,
                                   const MenuBarItemRecord& item, QWidget* parent);

// An application or module that could be put in the menu bar, or taken out of it.
QWidget* makeCandidateRow(std::shared_ptr<WrenfoldStore> store,
                          const AddableMenuBarCandidate& candidate, QWidget* parent);

}  // namespace wrenfold

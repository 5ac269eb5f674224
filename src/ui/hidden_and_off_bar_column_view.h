#pragma once

#include <QFrame>
#include <memory>
#include <vector>

#include "capture/addable_candidate.h"
#include "model/item_record.h"
#include "store/wrenfold_store.h"
#include "ui/apply_end_wait.h"
#include "ui/item_context_row.h"
#include "ui/store_observation.h"

class QVBoxLayout;

namespace wrenfold {

// Everything not on the bar: the hidden items, the items the notch hides, the applications and
// modules that could be added, and the offer to switch off the wide user switcher.
class HiddenAndOffBarColumnView : public QFrame {
 public:
  explicit HiddenAndOffBarColumnView(std::shared_ptr<WrenfoldStore> store,
                                     QWidget* parent = nullptr);

 private:
  // What the sections show; the column is drawn again only when it changes.
  struct Contents {
    bool userSwitcherBanner = false;
    std::vector<MenuBarItemRecord> hidden;
    std::vector<MenuBarItemRecord> behindNotch;
    std::vector<AddableMenuBarCandidate> candidates;

    friend bool operator==(const Contents&, const Contents&) = default;
  };

  Contents contentsNow() const;
  void redraw();
  // Hands the item rows their items' newer records when the items at most moved; false, and
  // nothing handed, when a row would show something else.
  bool tookMovedRecords(const Contents& now);
  void rebuild();
  void addHeading(const char* name, const QString& heading, const QString& hint);

  std::shared_ptr<WrenfoldStore> store_;
  QWidget* content_;
  QVBoxLayout* sections_;
  Contents drawn_;
  // The rows of the hidden items, then of those behind the notch, as drawn.
  std::vector<ItemContextRow*> itemRows_;
  ApplyEndWait applyEnd_;
  StoreObservation observation_;
};

}  // namespace wrenfold

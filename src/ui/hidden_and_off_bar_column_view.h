#pragma once

#include <QFrame>

#include <memory>

#include "store/wrenfold_store.h"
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
  void rebuild();
  void addHeading(const char* name, const QString& heading, const QString& hint);
  bool showsUserSwitcher() const;

  std::shared_ptr<WrenfoldStore> store_;
  QWidget* content_;
  QVBoxLayout* sections_;
  StoreObservation observation_;
};

}  // namespace wrenfold

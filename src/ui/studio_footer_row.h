#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "store/wrenfold_store.h"
#include "ui/store_observation.h"

class QHBoxLayout;

namespace wrenfold {

class ElidedLabel;
class ToggleSwitch;

// The status line, launching at login, and leaving the program, under a row left for news of
// updates.
class StudioFooterRow : public QWidget {
 public:
  StudioFooterRow(std::shared_ptr<WrenfoldStore> store, std::function<void()> quit,
                  QWidget* parent = nullptr);

  // Sets the switch from what the login item says now.
  void readLaunchAtLogin();

  QHBoxLayout* updateSlot() const { return updateSlot_; }
  ToggleSwitch* launchAtLoginSwitch() const { return launchAtLogin_; }

 private:
  std::shared_ptr<WrenfoldStore> store_;
  ElidedLabel* status_;
  QHBoxLayout* updateSlot_;
  ToggleSwitch* launchAtLogin_;
  StoreObservation observation_;
};

}  // namespace wrenfold

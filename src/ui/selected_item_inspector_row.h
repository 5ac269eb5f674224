#pragma once

#include <QFrame>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "model/item_record.h"
#include "store/wrenfold_store.h"
#include "ui/store_observation.h"
#include "ui/studio_state.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace wrenfold {

// The inspected item under the strip: what it is, its state and place, and every action on it.
class SelectedItemInspectorRow : public QFrame {
 public:
  SelectedItemInspectorRow(std::shared_ptr<WrenfoldStore> store,
                           std::shared_ptr<StudioState> studio, QWidget* parent = nullptr);

  const std::optional<MenuBarItemRecord>& item() const { return item_; }

 private:
  void redraw();
  void drawItem(const MenuBarItemRecord& item);
  void drawState(const MenuBarItemRecord& item);
  void drawBadges(const std::vector<QString>& badges);
  void act(void (WrenfoldStore::*operation)(MenuBarItemRecord));

  std::shared_ptr<WrenfoldStore> store_;
  std::shared_ptr<StudioState> studio_;
  std::optional<MenuBarItemRecord> item_;
  std::optional<MenuBarItemRecord> drawnItem_;
  std::vector<QString> drawnBadges_;
  QHBoxLayout* iconSlot_;
  QLabel* label_;
  QHBoxLayout* badges_;
  QLabel* place_;
  QPushButton* moveLeft_;
  QPushButton* moveRight_;
  QPushButton* pin_;
  QPushButton* hide_;
  QToolButton* why_;
  QPushButton* uninstall_;
  QPushButton* openMenu_;
  StoreObservation observation_;
  Observation<StudioState> studioObservation_;
};

}  // namespace wrenfold

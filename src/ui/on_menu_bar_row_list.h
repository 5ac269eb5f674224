#pragma once

#include <QPointF>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/wrenfold_store.h"
#include "ui/apply_end_wait.h"
#include "ui/store_observation.h"

class QVBoxLayout;

namespace wrenfold {

class OnMenuBarRow;

// The rows of the "On Menu Bar" column, and row dragging: a row dragged up or down trades places
// with the row it is dragged onto, one row per 34 points. The list owns the gesture, so the rows
// can be rebuilt under the pointer while it runs. Only movable rows drag, and none while a
// filter narrows the list.
class OnMenuBarRowList : public QWidget {
 public:
  explicit OnMenuBarRowList(std::shared_ptr<WrenfoldStore> store, QWidget* parent = nullptr);

  void setSearchText(const std::string& text);
  const std::string& searchText() const { return columnSearchText_; }
  // The rows shown now, top first.
  const std::vector<OnMenuBarRow*>& rows() const { return rows_; }
  OnMenuBarRow* rowFor(const std::string& itemId) const;
  const std::optional<std::string>& draggedItemId() const { return columnDraggedItemId_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void rebuild();
  OnMenuBarRow* rowAt(QPointF position) const;
  void rowDragChanged(double translationY);
  void rowDragEnded();

  std::shared_ptr<WrenfoldStore> store_;
  QVBoxLayout* layout_;
  std::vector<OnMenuBarRow*> rows_;
  std::string columnSearchText_;
  std::optional<std::string> columnDraggedItemId_;
  std::optional<int> columnDragStartIndex_;
  std::optional<std::string> pressedItemId_;
  std::optional<QPointF> pressPosition_;
  ApplyEndWait applyEnd_;
  StoreObservation observation_;
};

}  // namespace wrenfold

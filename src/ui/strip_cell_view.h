#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "model/item_record.h"
#include "platform/image.h"

class QMenu;

namespace wrenfold {

// What one cell of the rendered strip shows; the strip computes it from the store and the
// gesture.
struct StripCellState {
  MenuBarItemRecord item;
  double slotW = 0;
  bool isSelected = false;
  bool isHovered = false;
  bool isDraggingThis = false;
  bool isMoved = false;
  bool isFixedRight = false;
  double dragVisualOffsetX = 0;
  bool isDropDownToHide = false;

  friend bool operator==(const StripCellState&, const StripCellState&) = default;
};

// What a cell can ask of the strip. The cell itself reports only hovering; the actions are
// carried for the menu that the strip builds for the cell.
struct StripCellActions {
  std::function<void(bool)> onHoverChange;
  std::function<void()> onOpenMenu;
  std::function<void()> onToggleHide;
  std::function<void()> onPinRightmost;
  std::function<void()> onQuitApp;
  // The right-click menu for the cell's item; the cell shows it and deletes it.
  std::function<QMenu*(QWidget* parent)> makeContextMenu;
};

// How a cell is decorated, the first state that holds winning.
enum class CellDecoration {
  dragged,
  draggedToHide,
  moved,
  movedAndSelected,
  selected,
  hovered,
  none
};

CellDecoration cellDecoration(const StripCellState& state);

// The cell's help text: label, width, whether it moved, and what the pointer can do with it.
std::string cellToolTip(const MenuBarItemFields& item, bool isMoved);

// One item of the rendered strip: its captured picture (or glyph) in a frame decorated by
// state. Mouse buttons pass through to the strip, which owns the gesture.
class StripCellView : public QWidget {
 public:
  static constexpr double kHeight = 34.0;
  static constexpr double kDropDownOffset = 8.0;

  StripCellView(StripCellState state, StripCellActions actions, QWidget* parent = nullptr);

  // Redraws only when something it shows changed.
  void setState(StripCellState state);
  void setActions(StripCellActions actions) { actions_ = std::move(actions); }
  const StripCellState& state() const { return state_; }

  // Where the content sits relative to the slot: following the pointer while dragged, lower
  // while about to be hidden.
  QPointF contentOffset() const;
  // Dragged cells float over their neighbours, moved ones over unmoved ones.
  int stackingOrder() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // What the drawn face depends on; the drag offset only moves the cell.
  struct FaceKey {
    MenuBarItemRecord item;
    double slotW = 0;
    CellDecoration decoration = CellDecoration::none;
    bool lifted = false;
    QSize size;
    qreal density = 0;

    friend bool operator==(const FaceKey&, const FaceKey&) = default;
  };
  FaceKey faceKey(qreal density) const;
  const QPixmap& facePixmap(qreal density);
  const QPixmap& snapshotPixmap();
  void paintFace(QPainter& painter);
  void paintDecoration(QPainter& painter, const QRectF& frame) const;
  void paintContent(QPainter& painter, const QRectF& frame);

  StripCellState state_;
  StripCellActions actions_;
  // The converted snapshot, kept while the record carries the same picture.
  std::shared_ptr<const Image> snapshotSource_;
  QPixmap snapshot_;
  // The cell as last drawn, at the density it was drawn for: a frame copies it instead of
  // scaling the snapshot and filling the decoration again.
  std::optional<FaceKey> faceKey_;
  QPixmap face_;
};

}  // namespace wrenfold

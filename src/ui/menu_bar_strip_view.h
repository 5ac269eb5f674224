#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/wrenfold_store.h"
#include "ui/apply_end_wait.h"
#include "ui/store_observation.h"
#include "ui/strip_slot_ranges.h"
#include "ui/studio_state.h"

class QPainter;
class QVariantAnimation;

namespace wrenfold {

class StripCellView;
struct StripCellActions;
struct StripCellState;

// The items on the menu bar drawn as the right-hand part of a dark menu bar, in the store's
// left-to-right order, and edited in place: a press selects, a click on the selected item opens
// its real menu, a sideways drag reorders one neighbour at a time, and a drag down hides. It
// keeps only the state of the gesture under way; everything else it reads from the store.
class MenuBarStripView : public QWidget {
 public:
  // The container's height, and the room left under it for a cell pulled down to hide.
  static constexpr double kContainerHeight = 38.0;
  static constexpr double kContainerTop = 3.0;
  static constexpr double kRoomBelow = 13.0;
  // A pointer that moves at most this far in both directions clicks; any further drags.
  static constexpr double kClickSlop = 3.0;

  MenuBarStripView(std::shared_ptr<WrenfoldStore> store, std::shared_ptr<StudioState> studio,
                   QWidget* parent = nullptr);
  ~MenuBarStripView() override;

  // The gesture under way, and the layout last drawn.
  const std::optional<std::string>& activeDragItemId() const { return activeDragItemId_; }
  const std::optional<std::string>& pressedItemId() const { return pressedItemId_; }
  double dragCursorX() const { return dragCursorX_; }
  double dragDeltaY() const { return dragDeltaY_; }
  const std::vector<StripSlotRange>& slotRanges() const { return slots_; }
  // The text shown in the free room at the left, when there is enough room to show it.
  std::optional<QString> freeSpaceHint() const;
  // The cell drawing the item, or null when the item is not on the strip.
  StripCellView* cellFor(const std::string& itemId) const;
  // Jumps every cell to where it is heading, as a finished animation would leave it.
  void finishAnimations();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void gestureChanged(QPointF start, QPointF current);
  void gestureEnded(QPointF translation);
  bool pressItemAt(double slotX);
  void startDragOrRefuse();
  void swapWithNeighbourPastCursor();
  void resetGesture();

  void rebuild();
  void syncCells();
  StripCellActions actionsFor(const std::string& id);
  StripCellState cellState(const StripSlotRange& slot) const;
  void placeCells();
  void updateCellInputs();
  void restackCells();
  QRectF cellFrame(const StripSlotRange& slot) const;
  // The room the items leave free at the left, in points.
  double freeRoom() const;
  void paintContainer(QPainter& painter) const;
  void paintFreeSpaceHint(QPainter& painter) const;
  const QPixmap& backgroundPixmap(qreal density);

  std::shared_ptr<WrenfoldStore> store_;
  std::shared_ptr<StudioState> studio_;

  std::optional<std::string> activeDragItemId_;
  std::optional<std::string> pressedItemId_;
  bool wasSelectedBeforePress_ = false;
  double dragCursorX_ = 0;
  double dragDeltaY_ = 0;
  std::optional<QPointF> gestureStart_;

  bool rebuilding_ = false;
  bool rebuildAgain_ = false;

  std::vector<StripSlotRange> slots_;
  std::map<std::string, StripCellView*> cells_;
  QVariantAnimation* layoutAnimation_;
  // Cells on their way to a new slot: where they started and where they are heading.
  std::map<StripCellView*, std::pair<QRectF, QRectF>> animatedFrames_;
  // The cells in the order they were last raised, bottom first.
  std::vector<StripCellView*> stacking_;
  QPixmap background_;
  // The free room at the left when the background was drawn, which places the hint.
  double backgroundRoom_ = 0;
  ApplyEndWait applyEnd_;
  StoreObservation storeObservation_;
  Observation<StudioState> studioObservation_;
};

}  // namespace wrenfold

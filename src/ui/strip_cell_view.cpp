#include "ui/strip_cell_view.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <string>

#include "model/item_labels.h"
#include "ui/image_pixmap.h"
#include "ui/item_glyph.h"
#include "ui/menu_bar_colors.h"
#include "ui/painter_density.h"

namespace wrenfold {

namespace {

constexpr double kDecorationInset = 1.5;
constexpr double kDecorationRadius = 7.0;
constexpr double kLiftedScale = 1.05;

struct DecorationStyle {
  QColor fill;
  QColor border;  // invalid: no border
  double borderWidth = 0;
};

DecorationStyle styleOf(CellDecoration decoration) {
  using namespace menu_bar_colors;
  switch (decoration) {
    case CellDecoration::dragged:
      return {withAlpha(kOrange, 0.40), kYellow, 1.8};
    case CellDecoration::draggedToHide:
      return {withAlpha(kRed, 0.45), kRed, 1.8};
    case CellDecoration::moved:
      return {withAlpha(kOrange, 0.18), withAlpha(kOrange, 0.90), 1.2};
    case CellDecoration::movedAndSelected:
      return {withAlpha(kOrange, 0.18), kYellow, 1.6};
    case CellDecoration::selected:
      return {withAlpha(kCyan, 0.24), withAlpha(kCyan, 0.90), 1.4};
    case CellDecoration::hovered:
      return {withAlpha(Qt::white, 0.16), QColor(), 0};
    case CellDecoration::none:
      break;
  }
  return {};
}

}  // namespace

CellDecoration cellDecoration(const StripCellState& state) {
  if (state.isDraggingThis) {
    return state.isDropDownToHide ? CellDecoration::draggedToHide : CellDecoration::dragged;
  }
  if (state.isMoved) {
    return state.isSelected ? CellDecoration::movedAndSelected : CellDecoration::moved;
  }
  if (state.isSelected) return CellDecoration::selected;
  if (state.isHovered) return CellDecoration::hovered;
  return CellDecoration::none;
}

std::string cellToolTip(const MenuBarItemFields& item, bool isMoved) {
  std::string tip =
      displayLabel(item) + " (" + std::to_string(static_cast<long long>(item.width)) + " pt)";
  if (isMoved) tip += " \u00B7 MOVED (Click Apply to sync macOS bar)";
  tip +=
      " \u00B7 Left-click to select, drag left/right to reorder, drag down to hide, right-click "
      "for System Settings & Uninstall";
  return tip;
}

StripCellView::StripCellView(StripCellState state, StripCellActions actions, QWidget* parent)
    : QWidget(parent), state_(std::move(state)), actions_(std::move(actions)) {
  setToolTip(QString::fromStdString(cellToolTip(state_.item.fields(), state_.isMoved)));
}

void StripCellView::setState(StripCellState state) {
  if (state == state_) return;
  const bool tipChanged = !(state.item == state_.item) || state.isMoved != state_.isMoved;
  state_ = std::move(state);
  if (tipChanged) {
    setToolTip(QString::fromStdString(cellToolTip(state_.item.fields(), state_.isMoved)));
  }
  // A new drag offset moves the cell, which repaints what it uncovers.
  if (!faceKey_ || !(faceKey(faceKey_->density) == *faceKey_)) update();
}

QPointF StripCellView::contentOffset() const {
  return {state_.isDraggingThis ? state_.dragVisualOffsetX : 0.0,
          state_.isDropDownToHide ? kDropDownOffset : 0.0};
}

int StripCellView::stackingOrder() const {
  if (state_.isDraggingThis) return 30;
  return state_.isMoved ? 5 : 1;
}

void StripCellView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(QPointF(), facePixmap(painterDensity(painter)));
}

StripCellView::FaceKey StripCellView::faceKey(qreal density) const {
  return {state_.item,           state_.slotW, cellDecoration(state_),
          state_.isDraggingThis, size(),       density};
}

const QPixmap& StripCellView::facePixmap(qreal density) {
  FaceKey key = faceKey(density);
  if (faceKey_ && *faceKey_ == key) return face_;
  faceKey_ = std::move(key);
  face_ = QPixmap((QSizeF(size()) * density).toSize());
  face_.setDevicePixelRatio(density);
  face_.fill(Qt::transparent);
  if (face_.isNull()) return face_;
  QPainter painter(&face_);
  paintFace(painter);
  return face_;
}

void StripCellView::paintFace(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF frame = QRectF(rect());
  if (state_.isDraggingThis) {
    painter.translate(frame.center());
    painter.scale(kLiftedScale, kLiftedScale);
    painter.translate(-frame.center());
  }
  paintDecoration(painter, frame);
  paintContent(painter, frame);
}

void StripCellView::paintDecoration(QPainter& painter, const QRectF& frame) const {
  const CellDecoration decoration = cellDecoration(state_);
  if (decoration == CellDecoration::none) return;
  const DecorationStyle style = styleOf(decoration);
  const QRectF box =
      frame.adjusted(kDecorationInset, kDecorationInset, -kDecorationInset, -kDecorationInset);
  painter.setPen(style.border.isValid() ? QPen(style.border, style.borderWidth) : QPen(Qt::NoPen));
  painter.setBrush(style.fill);
  painter.drawRoundedRect(box, kDecorationRadius, kDecorationRadius);
}

const QPixmap& StripCellView::snapshotPixmap() {
  if (snapshotSource_ != state_.item->liveSnapshot) {
    snapshotSource_ = state_.item->liveSnapshot;
    snapshot_ = snapshotSource_ ? pixmapFromImage(*snapshotSource_) : QPixmap();
  }
  return snapshot_;
}

void StripCellView::paintContent(QPainter& painter, const QRectF& frame) {
  const QPixmap& snapshot = snapshotPixmap();
  if (snapshot.isNull()) {
    ItemGlyph(state_.item, state_.slotW).paint(painter, frame);
    return;
  }
  // A capture keeps its own size unless the slot is narrower, when it shrinks to fit.
  QSizeF size = snapshot.deviceIndependentSize();
  const double fit = std::min({1.0, (frame.width() - 2) / size.width(), kHeight / size.height()});
  size *= fit;
  if (fit < 1.0) {
    const QRectF target(frame.center() - QPointF(size.width(), size.height()) / 2, size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, snapshot, QRectF(snapshot.rect()));
    return;
  }
  // On whole device pixels a capture at its own size is a plain copy; between them every frame
  // would filter it.
  const qreal density = painter.device()->devicePixelRatioF();
  const QPointF corner = frame.center() - QPointF(size.width(), size.height()) / 2;
  painter.drawPixmap(
      QPointF(std::round(corner.x() * density), std::round(corner.y() * density)) / density,
      snapshot);
}

void StripCellView::enterEvent(QEnterEvent*) {
  if (actions_.onHoverChange) actions_.onHoverChange(true);
}

void StripCellView::leaveEvent(QEvent*) {
  if (actions_.onHoverChange) actions_.onHoverChange(false);
}

void StripCellView::contextMenuEvent(QContextMenuEvent* event) {
  if (!actions_.makeContextMenu) return;
  QMenu* menu = actions_.makeContextMenu(this);
  if (!menu) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
  event->accept();
}

}  // namespace wrenfold

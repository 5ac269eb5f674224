#include "ui/menu_bar_strip_view.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <utility>

#include "model/item_labels.h"
#include "store/hidden_rules.h"
#include "ui/menu_bar_colors.h"
#include "ui/menu_bar_item_context_menu_content.h"
#include "ui/painter_density.h"
#include "ui/point_font.h"
#include "ui/strip_cell_view.h"
#include "ui/studio_style.h"
#include "ui/symbol_icons.h"

namespace wrenfold {

namespace {

constexpr double kContainerRadius = 8.0;
constexpr double kMaximumDragOffsetPerWidth = 0.65;
constexpr double kDropDownToHideDistance = 30.0;
constexpr double kHintMinimumRoom = 90.0;
constexpr int kLayoutAnimationMilliseconds = 300;

const MenuBarItemRecord* findById(const std::vector<MenuBarItemRecord>& items,
                                  const std::string& id) {
  auto found = std::ranges::find(items, id, [](const MenuBarItemRecord& r) { return r->id; });
  return found == items.end() ? nullptr : &*found;
}

const StripSlotRange* findSlot(const std::vector<StripSlotRange>& ranges, const std::string& id) {
  auto found = std::ranges::find(ranges, id, [](const StripSlotRange& s) { return s.item->id; });
  return found == ranges.end() ? nullptr : &*found;
}

bool concernsStrip(const StoreChanges& changes) {
  for (StoreField field : {StoreField::onBarLeftToRightItems, StoreField::items,
                           StoreField::selectedItemId, StoreField::modifiedItemIds}) {
    if (changes.contains(field)) return true;
  }
  return false;
}

QRect pixelAligned(const QRectF& frame) {
  return {qRound(frame.x()), qRound(frame.y()), qRound(frame.width()), qRound(frame.height())};
}

QRectF interpolated(const QRectF& from, const QRectF& to, double t) {
  return {from.x() + (to.x() - from.x()) * t, from.y() + (to.y() - from.y()) * t,
          from.width() + (to.width() - from.width()) * t,
          from.height() + (to.height() - from.height()) * t};
}

}  // namespace

MenuBarStripView::MenuBarStripView(std::shared_ptr<WrenfoldStore> store,
                                   std::shared_ptr<StudioState> studio, QWidget* parent)
    : QWidget(parent),
      store_(std::move(store)),
      studio_(std::move(studio)),
      layoutAnimation_(new QVariantAnimation(this)),
      storeObservation_(store_,
                        [this](const StoreChanges& changes) {
                          if (applyEnd_.drawsNow(store_->isReordering(), concernsStrip(changes)))
                            rebuild();
                        }),
      studioObservation_(studio_, [this](const StudioChanges& changes) {
        if (changes.contains(StudioField::hoveredItemId)) rebuild();
      }) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The strip paints the card it sits on itself: opaque, it spares the window beneath it a
  // repaint at every frame of its animations.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A spring this well damped barely overshoots; an ease-out curve of the same length matches
  // it without per-frame physics.
  layoutAnimation_->setStartValue(0.0);
  layoutAnimation_->setEndValue(1.0);
  layoutAnimation_->setDuration(kLayoutAnimationMilliseconds);
  layoutAnimation_->setEasingCurve(QEasingCurve::OutCubic);
  connect(layoutAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    for (auto& [cell, frames] : animatedFrames_) {
      cell->setGeometry(pixelAligned(interpolated(frames.first, frames.second, value.toDouble())));
    }
  });
  connect(layoutAnimation_, &QVariantAnimation::finished, this, [this] { finishAnimations(); });
  rebuild();
}

MenuBarStripView::~MenuBarStripView() = default;

std::optional<QString> MenuBarStripView::freeSpaceHint() const {
  if (freeRoom() <= kHintMinimumRoom) return std::nullopt;
  return QStringLiteral("+%1 pt free on bar").arg(static_cast<long long>(freeRoom()));
}

double MenuBarStripView::freeRoom() const { return slots_.empty() ? 0 : slots_.front().minX; }

StripCellView* MenuBarStripView::cellFor(const std::string& itemId) const {
  auto found = cells_.find(itemId);
  return found == cells_.end() ? nullptr : found->second;
}

void MenuBarStripView::finishAnimations() {
  layoutAnimation_->stop();
  for (auto& [cell, frames] : animatedFrames_) cell->setGeometry(pixelAligned(frames.second));
  animatedFrames_.clear();
}

QSize MenuBarStripView::sizeHint() const {
  return {760, int(kContainerTop + kContainerHeight + kRoomBelow)};
}

QSize MenuBarStripView::minimumSizeHint() const {
  return {400, int(kContainerTop + kContainerHeight + kRoomBelow)};
}

// The gesture.

void MenuBarStripView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  gestureStart_ = event->position();
  gestureChanged(*gestureStart_, *gestureStart_);
}

void MenuBarStripView::mouseMoveEvent(QMouseEvent* event) {
  if (!gestureStart_ || !(event->buttons() & Qt::LeftButton)) {
    event->ignore();
    return;
  }
  gestureChanged(*gestureStart_, event->position());
}

void MenuBarStripView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !gestureStart_) {
    event->ignore();
    return;
  }
  gestureEnded(event->position() - *gestureStart_);
}

void MenuBarStripView::gestureChanged(QPointF start, QPointF current) {
  if (!pressedItemId_ && !pressItemAt(start.x() - kStripHorizontalPadding)) return;
  const QPointF translation = current - start;
  if (!activeDragItemId_) {
    if (std::abs(translation.x()) <= kClickSlop && std::abs(translation.y()) <= kClickSlop) return;
    startDragOrRefuse();
    if (!activeDragItemId_) return;
  }
  dragCursorX_ = current.x() - kStripHorizontalPadding;
  dragDeltaY_ = translation.y();
  swapWithNeighbourPastCursor();
  updateCellInputs();
  placeCells();
  restackCells();
}

bool MenuBarStripView::pressItemAt(double slotX) {
  auto hit = std::ranges::find_if(
      slots_, [&](const StripSlotRange& slot) { return slot.minX <= slotX && slotX <= slot.maxX; });
  if (hit == slots_.end()) return false;
  const std::string key = hit->item->id;
  pressedItemId_ = key;
  wasSelectedBeforePress_ = store_->selectedItemId() == key;
  store_->setSelectedItemId(key);
  return true;
}

void MenuBarStripView::startDragOrRefuse() {
  const StripSlotRange* pressed = findSlot(slots_, *pressedItemId_);
  if (!pressed) return;
  const MenuBarItemRecord item = pressed->item;
  if (isFixedRightSystemItem(item.fields())) {
    store_->refuseToMoveAnchoredItem(item);
    return;
  }
  activeDragItemId_ = item->id;
  store_->beginDragIfNeeded(item);
}

// One swap per pointer move at most: each new order reaches the strip and lays its slots out
// again before the next move, so a long drag passes its neighbours one at a time.
void MenuBarStripView::swapWithNeighbourPastCursor() {
  const std::vector<StripSlotRange>& current = slots_;
  const StripSlotRange* dragged = findSlot(current, *activeDragItemId_);
  if (!dragged) return;
  const auto i = static_cast<std::size_t>(dragged->index);
  auto swapWith = [&](const StripSlotRange& neighbour) {
    // Copied: the swap lays the slots out again while it runs.
    const MenuBarItemRecord draggedItem = dragged->item;
    const MenuBarItemRecord neighbourItem = neighbour.item;
    store_->swapTwoItems(draggedItem, neighbourItem, *activeDragItemId_, false);
  };
  if (i + 1 < current.size()) {
    const StripSlotRange& right = current[i + 1];
    if (!isFixedRightSystemItem(right.item.fields()) && right.midX() < dragCursorX_) {
      swapWith(right);
      return;
    }
  }
  if (i > 0) {
    const StripSlotRange& left = current[i - 1];
    if (!isFixedRightSystemItem(left.item.fields()) && dragCursorX_ < left.midX()) swapWith(left);
  }
}

void MenuBarStripView::gestureEnded(QPointF translation) {
  const std::optional<std::string> dragged = activeDragItemId_;
  const std::optional<std::string> pressed = pressedItemId_;
  const bool wasSelected = wasSelectedBeforePress_;
  resetGesture();

  if (dragged) {
    if (const MenuBarItemRecord* item = findById(store_->items(), *dragged)) {
      store_->handleDragEnd(*item, Size{translation.x(), translation.y()});
    }
  } else if (pressed && std::abs(translation.x()) <= kClickSlop &&
             std::abs(translation.y()) <= kClickSlop) {
    if (const MenuBarItemRecord* item = findById(store_->items(), *pressed)) {
      if (wasSelected) {
        store_->itemActions().triggerMenuBarItem(*item);
      } else {
        store_->setSelectedItemId((*item)->id);
      }
    }
  }
  updateCellInputs();
  placeCells();
  restackCells();
}

void MenuBarStripView::resetGesture() {
  activeDragItemId_.reset();
  pressedItemId_.reset();
  wasSelectedBeforePress_ = false;
  dragCursorX_ = 0;
  dragDeltaY_ = 0;
  gestureStart_.reset();
}

// Cells.

// Showing and hiding cells sends enter and leave events at once, whose hover changes reach the
// store and come back here; such a nested call only asks for one more pass.
void MenuBarStripView::rebuild() {
  if (rebuilding_) {
    rebuildAgain_ = true;
    return;
  }
  rebuilding_ = true;
  do {
    rebuildAgain_ = false;
    syncCells();
  } while (rebuildAgain_);
  rebuilding_ = false;
}

void MenuBarStripView::syncCells() {
  const double roomBefore = freeRoom();
  slots_ = computeSlotRanges(store_->onBarLeftToRightItems(), stripAvailableWidth(width()));
  std::map<std::string, StripCellView*> kept;
  std::vector<StripCellView*> added;
  for (const StripSlotRange& slot : slots_) {
    const std::string& id = slot.item->id;
    if (auto existing = cells_.extract(id)) {
      kept.insert(std::move(existing));
      continue;
    }
    auto* cell = new StripCellView({slot.item, slot.width()}, actionsFor(id), this);
    cell->setGeometry(pixelAligned(cellFrame(slot)));
    kept.emplace(id, cell);
    added.push_back(cell);
  }
  std::map<std::string, StripCellView*> gone = std::exchange(cells_, std::move(kept));
  for (auto& [id, cell] : gone) {
    animatedFrames_.erase(cell);
    std::erase(stacking_, cell);
  }
  updateCellInputs();
  placeCells();
  restackCells();
  for (StripCellView* cell : added) cell->show();
  for (auto& [id, cell] : gone) {
    cell->hide();
    cell->deleteLater();
  }
  // The cells repaint themselves as they move; the strip's own drawing shows only the room.
  if (freeRoom() != roomBefore) update();
}

StripCellActions MenuBarStripView::actionsFor(const std::string& id) {
  // The actions look the item up when they run: the record a cell was made with goes stale
  // with the next scan.
  auto withItem = [this, id](auto operation) {
    return [this, id, operation] {
      if (const MenuBarItemRecord* item = findById(store_->items(), id)) operation(*item);
    };
  };
  StripCellActions actions;
  actions.onHoverChange = [this, id](bool inside) {
    if (inside) {
      studio_->setHoveredItemId(id);
    } else if (studio_->hoveredItemId()) {
      studio_->setHoveredItemId(std::nullopt);
    }
  };
  actions.onOpenMenu = withItem(
      [this](const MenuBarItemRecord& item) { store_->itemActions().triggerMenuBarItem(item); });
  actions.onToggleHide =
      withItem([this](const MenuBarItemRecord& item) { store_->toggleHideItem(item); });
  actions.onPinRightmost =
      withItem([this](const MenuBarItemRecord& item) { store_->moveItemToRightmostSlot(item); });
  actions.onQuitApp = withItem(
      [this](const MenuBarItemRecord& item) { store_->itemActions().quitMenuBarApp(item); });
  actions.makeContextMenu = [this, id](QWidget* parent) -> QMenu* {
    const MenuBarItemRecord* item = findById(store_->items(), id);
    if (!item) return nullptr;
    return new MenuBarItemContextMenuContent(store_, *item, parent);
  };
  return actions;
}

StripCellState MenuBarStripView::cellState(const StripSlotRange& slot) const {
  const std::string& id = slot.item->id;
  const bool dragging = activeDragItemId_ == id;
  const double limit = kMaximumDragOffsetPerWidth * slot.width();
  return {
      .item = slot.item,
      .slotW = slot.width(),
      .isSelected = store_->selectedItemId() == id,
      .isHovered = studio_->hoveredItemId() == id,
      .isDraggingThis = dragging,
      .isMoved = store_->modifiedItemIds().contains(id),
      .isFixedRight = isFixedRightSystemItem(slot.item.fields()),
      .dragVisualOffsetX = dragging ? std::clamp(dragCursorX_ - slot.midX(), -limit, limit) : 0.0,
      .isDropDownToHide = dragging && dragDeltaY_ > kDropDownToHideDistance,
  };
}

void MenuBarStripView::updateCellInputs() {
  for (const StripSlotRange& slot : slots_) cells_.at(slot.item->id)->setState(cellState(slot));
}

QRectF MenuBarStripView::cellFrame(const StripSlotRange& slot) const {
  const double top = kContainerTop + (kContainerHeight - StripCellView::kHeight) / 2;
  QRectF frame(kStripHorizontalPadding + slot.minX, top, slot.width(), StripCellView::kHeight);
  if (auto cell = cells_.find(slot.item->id); cell != cells_.end()) {
    frame.translate(cell->second->contentOffset());
  }
  return frame;
}

// Cells glide to new slots; the dragged one stays under the pointer. A cell already on its way
// keeps going from where it is, so a quick run of swaps never jumps.
void MenuBarStripView::placeCells() {
  bool retargeted = false;
  for (const StripSlotRange& slot : slots_) {
    StripCellView* cell = cells_.at(slot.item->id);
    const QRectF target = cellFrame(slot);
    auto inFlight = animatedFrames_.find(cell);
    if (cell->state().isDraggingThis) {
      if (inFlight != animatedFrames_.end()) animatedFrames_.erase(inFlight);
      cell->setGeometry(pixelAligned(target));
      continue;
    }
    const bool alreadyHeadingThere = inFlight != animatedFrames_.end()
                                         ? inFlight->second.second == target
                                         : pixelAligned(target) == cell->geometry();
    if (alreadyHeadingThere) continue;
    animatedFrames_[cell] = {QRectF(cell->geometry()), target};
    retargeted = true;
  }
  if (!retargeted) return;
  for (auto& [cell, frames] : animatedFrames_) frames.first = QRectF(cell->geometry());
  layoutAnimation_->stop();
  layoutAnimation_->start();
}

void MenuBarStripView::restackCells() {
  std::vector<StripCellView*> order;
  order.reserve(slots_.size());
  for (const StripSlotRange& slot : slots_) order.push_back(cells_.at(slot.item->id));
  std::ranges::stable_sort(order, {}, &StripCellView::stackingOrder);
  if (order == stacking_) return;
  for (StripCellView* cell : order) cell->raise();
  stacking_ = std::move(order);
}

// Drawing.

// A new width lays the strip out at once; gliding would only lag behind the window's edge.
void MenuBarStripView::resizeEvent(QResizeEvent*) {
  background_ = QPixmap();
  rebuild();
  finishAnimations();
}

// At the density of the device it is painted on, so that each frame copies it pixel for pixel
// instead of scaling the strip's whole width; with the free-room hint drawn in, so no frame lays
// out text. Both change only with the width or with the room the items leave.
const QPixmap& MenuBarStripView::backgroundPixmap(qreal density) {
  const double room = freeRoom();
  if (!background_.isNull() && background_.devicePixelRatio() == density &&
      backgroundRoom_ == room) {
    return background_;
  }
  const QSizeF size(width(), kContainerTop + kContainerHeight + kRoomBelow);
  background_ = QPixmap((size * density).toSize());
  background_.setDevicePixelRatio(density);
  background_.fill(studio_style::kCard);
  backgroundRoom_ = room;
  if (background_.isNull()) return background_;
  QPainter painter(&background_);
  paintContainer(painter);
  paintFreeSpaceHint(painter);
  return background_;
}

void MenuBarStripView::paintContainer(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box(0.5, kContainerTop + 0.5, width() - 1, kContainerHeight - 1);

  // A soft shadow, a few widening rings that add up to the shadow's opacity under the bar.
  painter.setPen(Qt::NoPen);
  for (int ring = 4; ring >= 1; --ring) {
    painter.setBrush(QColor(0, 0, 0, int(255 * 0.32 / 4)));
    painter.drawRoundedRect(box.adjusted(-ring / 2.0, ring / 2.0, ring / 2.0, ring),
                            kContainerRadius + ring, kContainerRadius + ring);
  }

  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  fill.setColorAt(0, QColor::fromRgbF(0.11f, 0.14f, 0.20f, 0.96f));
  fill.setColorAt(1, QColor::fromRgbF(0.07f, 0.10f, 0.15f));
  QLinearGradient edge(box.topLeft(), box.bottomLeft());
  edge.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.26f));
  edge.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0.08f));
  painter.setBrush(fill);
  painter.setPen(QPen(QBrush(edge), 1.0));
  painter.drawRoundedRect(box, kContainerRadius, kContainerRadius);
}

void MenuBarStripView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(QPointF(), backgroundPixmap(painterDensity(painter)));
}

void MenuBarStripView::paintFreeSpaceHint(QPainter& painter) const {
  const std::optional<QString> hint = freeSpaceHint();
  if (!hint) return;
  QColor green = menu_bar_colors::kGreen;
  green.setAlphaF(0.85f);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(pointFont(*this, 10.5, QFont::Medium));
  const double textWidth = painter.fontMetrics().horizontalAdvance(*hint);
  const double symbolBox = symbolBoxSize(10);
  constexpr double kGap = 4;
  const double room = freeRoom();
  const double left =
      kStripHorizontalPadding + std::max((room - symbolBox - kGap - textWidth) / 2, 0.0);
  const QRectF band(left, kContainerTop, room, kContainerHeight);
  paintSymbol(painter, "arrow.left.and.right",
              QRectF(left, kContainerTop, symbolBox, kContainerHeight), 10, green);
  painter.setPen(green);
  painter.drawText(band.adjusted(symbolBox + kGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   *hint);
}

}  // namespace wrenfold

#include "ui/on_menu_bar_row_list.h"

#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "store/hidden_rules.h"
#include "ui/on_menu_bar_row.h"
#include "ui/studio_derived_values.h"

namespace wrenfold {
namespace {

// A press that moves no further than this is a click on the row, not the start of a drag.
constexpr double kClickSlop = 3.0;

std::optional<int> indexOf(ItemListView items, const std::string& id) {
  auto found = std::ranges::find(items, id, [](const MenuBarItemRecord& r) { return r->id; });
  if (found == items.end()) return std::nullopt;
  return static_cast<int>(found - items.begin());
}

}  // namespace

OnMenuBarRowList::OnMenuBarRowList(std::shared_ptr<WrenfoldStore> store, QWidget* parent)
    : QWidget(parent),
      store_(std::move(store)),
      layout_(new QVBoxLayout(this)),
      observation_(store_, [this](const StoreChanges& changes) {
        if (applyEnd_.drawsNow(
                store_->isReordering(),
                touchesAny(changes, {StoreField::items, StoreField::onBarRightToLeftItems,
                                     StoreField::modifiedItemIds, StoreField::selectedItemId}))) {
          rebuild();
        }
      }) {
  setObjectName(QStringLiteral("onMenuBarRows"));
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  rebuild();
}

void OnMenuBarRowList::setSearchText(const std::string& text) {
  if (text == columnSearchText_) return;
  columnSearchText_ = text;
  rebuild();
}

OnMenuBarRow* OnMenuBarRowList::rowFor(const std::string& itemId) const {
  auto found = std::ranges::find(rows_, itemId, [](OnMenuBarRow* row) { return row->item()->id; });
  return found == rows_.end() ? nullptr : *found;
}

void OnMenuBarRowList::rebuild() {
  // The rows of unchanged records are kept and moved: a drag rebuilds the list on every swap,
  // and making rows is what costs.
  std::vector<OnMenuBarRow*> previous = std::exchange(rows_, {});
  while (QLayoutItem* entry = layout_->takeAt(0)) delete entry;
  const std::vector<MenuBarItemRecord> items = filteredOnBarItems(*store_, columnSearchText_);
  for (std::size_t position = 0; position < items.size(); ++position) {
    const MenuBarItemRecord& item = items[position];
    const auto index = static_cast<int>(position);
    const OnMenuBarRow::Look look{.selected = store_->selectedItemId() == item->id,
                                  .dragged = columnDraggedItemId_ == item->id,
                                  .moved = store_->modifiedItemIds().contains(item->id)};
    auto kept =
        std::ranges::find_if(previous, [&](OnMenuBarRow* row) { return row->showsAsIs(item); });
    if (kept != previous.end()) {
      rows_.push_back(*kept);
      previous.erase(kept);
      rows_.back()->takeRecord(item);
      rows_.back()->setPlace(index, look);
    } else {
      rows_.push_back(new OnMenuBarRow(store_, item, index, look, this));
    }
    layout_->addWidget(rows_.back());
    rows_.back()->show();
  }
  for (OnMenuBarRow* row : previous) {
    row->hide();
    row->deleteLater();
  }
  layout_->addStretch(1);
  // Rows are placed now rather than at the next turn of the event loop: a drag under way looks
  // up the row under the pointer by its place.
  layout_->activate();
}

OnMenuBarRow* OnMenuBarRowList::rowAt(QPointF position) const {
  auto found = std::ranges::find_if(
      rows_, [&](OnMenuBarRow* row) { return row->geometry().contains(position.toPoint()); });
  return found == rows_.end() ? nullptr : *found;
}

void OnMenuBarRowList::mousePressEvent(QMouseEvent* event) {
  OnMenuBarRow* row = event->button() == Qt::LeftButton ? rowAt(event->position()) : nullptr;
  if (row == nullptr) {
    QWidget::mousePressEvent(event);
    return;
  }
  pressedItemId_ = row->item()->id;
  pressPosition_ = event->position();
  store_->setSelectedItemId(pressedItemId_);
  event->accept();
}

void OnMenuBarRowList::mouseMoveEvent(QMouseEvent* event) {
  if (!pressPosition_ || !(event->buttons() & Qt::LeftButton)) return;
  const QPointF translation = event->position() - *pressPosition_;
  const bool moved =
      std::abs(translation.x()) > kClickSlop || std::abs(translation.y()) > kClickSlop;
  if (columnDraggedItemId_ || moved) rowDragChanged(translation.y());
}

void OnMenuBarRowList::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  rowDragEnded();
}

void OnMenuBarRowList::rowDragChanged(double translationY) {
  if (!columnSearchText_.empty() || !pressedItemId_) return;
  const ItemListView items = store_->onBarRightToLeftItems();
  const std::optional<int> current = indexOf(items, *pressedItemId_);
  if (!current) return;
  // Held by value: every swap re-sorts the items it came from.
  const MenuBarItemRecord item = items[static_cast<std::size_t>(*current)];
  if (isFixedRightSystemItem(item)) return;
  if (!columnDraggedItemId_) {
    columnDraggedItemId_ = item->id;
    columnDragStartIndex_ = *current;
    store_->setSelectedItemId(item->id);
    store_->beginDragIfNeeded(item);
  }
  const int target =
      columnDragTargetIndex(*columnDragStartIndex_, translationY, static_cast<int>(items.size()));
  if (target == *current) return;
  const MenuBarItemRecord other = items[static_cast<std::size_t>(target)];
  store_->swapTwoItems(item, other, item->id, false);
}

void OnMenuBarRowList::rowDragEnded() {
  const bool dragged = columnDraggedItemId_.has_value();
  columnDraggedItemId_.reset();
  columnDragStartIndex_.reset();
  pressedItemId_.reset();
  pressPosition_.reset();
  if (dragged) {
    store_->endColumnDrag();
    rebuild();
  }
}

}  // namespace wrenfold

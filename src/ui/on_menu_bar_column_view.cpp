#include "ui/on_menu_bar_column_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/on_menu_bar_row_list.h"
#include "ui/studio_style.h"
#include "ui/symbol_icons.h"

namespace wrenfold {

OnMenuBarColumnView::OnMenuBarColumnView(std::shared_ptr<WrenfoldStore> store, QWidget* parent)
    : QFrame(parent),
      store_(std::move(store)),
      filter_(new QLineEdit(this)),
      count_(studio_style::makeCaption({}, this)),
      rows_(new OnMenuBarRowList(store_, this)),
      observation_(store_, [this](const StoreChanges& changes) {
        if (changes.contains(StoreField::onBarRightToLeftItems)) redrawCount();
      }) {
  studio_style::setPanel(this, studio_style::Panel::card);
  filter_->setObjectName(QStringLiteral("columnFilter"));
  filter_->setPlaceholderText(QStringLiteral("Filter active bar..."));
  filter_->setClearButtonEnabled(true);
  filter_->addAction(symbolIcon("magnifyingglass", studio_style::kSecondaryText),
                     QLineEdit::LeadingPosition);
  connect(filter_, &QLineEdit::textChanged, this,
          [this](const QString& text) { rows_->setSearchText(text.toStdString()); });
  count_->setObjectName(QStringLiteral("onBarCount"));

  auto* scroll = new QScrollArea(this);
  scroll->setWidget(rows_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* filterLine = new QHBoxLayout;
  filterLine->addWidget(filter_, 1);
  filterLine->addWidget(count_);

  auto* hint = studio_style::makeCaption(
      QStringLiteral("Drag any ≡ row up/down or use ↑/↓ to reorder the rendered menu bar above. "
                     "Click Hide to move any item out of the bar."),
      this);
  hint->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->setSpacing(8);
  layout->addWidget(studio_style::makeTitle(
      QStringLiteral("On Menu Bar (Active Order · #1 Rightmost -> Left)"), this));
  layout->addLayout(filterLine);
  layout->addWidget(scroll, 1);
  layout->addWidget(hint);
  redrawCount();
}

void OnMenuBarColumnView::redrawCount() {
  count_->setText(QStringLiteral("%1 items").arg(store_->onBarRightToLeftItems().size()));
}

}  // namespace wrenfold

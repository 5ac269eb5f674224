#include "ui/studio_summary_view.h"

#include <QVBoxLayout>

#include "store/counts_line.h"

namespace wrenfold {

StudioSummaryView::StudioSummaryView(std::shared_ptr<WrenfoldStore> store, QWidget* parent)
    : QWidget(parent), store_(std::move(store)), counts_(new QLabel(this)), status_(new QLabel(this)) {
  auto* title = new QLabel(QStringLiteral("Wrenfold"), this);
  QFont titleFont = title->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
  titleFont.setBold(true);
  title->setFont(titleFont);
  status_->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(counts_);
  layout->addStretch(1);
  layout->addWidget(status_);

  observer_ = store_->subscribe([this](const StoreChanges&) { redraw(); });
  redraw();
}

StudioSummaryView::~StudioSummaryView() { store_->unsubscribe(observer_); }

void StudioSummaryView::redraw() {
  counts_->setText(QString::fromStdString(countsLine(*store_)));
  status_->setText(QString::fromStdString(store_->statusMessage()));
}

}  // namespace wrenfold

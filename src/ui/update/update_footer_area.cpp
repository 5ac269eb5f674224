#include "ui/update/update_footer_area.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "ui/elided_label.h"
#include "ui/studio_style.h"
#include "ui/update/update_banner_view.h"

namespace wrenfold {
namespace {

constexpr int kLongestStatusText = 420;

}  // namespace

UpdateFooterArea::UpdateFooterArea(std::shared_ptr<UpdateChecker> checker, QWidget* parent)
    : QWidget(parent),
      checker_(std::move(checker)),
      banner_(new UpdateBannerView(checker_, false, this)),
      statusText_(new ElidedLabel(this)),
      checkUpdates_(
          studio_style::makeButton(QStringLiteral("Check Updates"), "arrow.clockwise", this)),
      observation_(checker_, [this](const UpdateChanges& changes) {
        if (changes.contains(UpdateField::checkingForUpdates) ||
            changes.contains(UpdateField::updateStatusText)) {
          redraw();
        }
      }) {
  statusText_->setObjectName(QStringLiteral("updateStatusText"));
  statusText_->setProperty("caption", true);
  statusText_->setMaximumWidth(kLongestStatusText);
  checkUpdates_->setObjectName(QStringLiteral("checkUpdatesButton"));
  connect(checkUpdates_, &QPushButton::clicked, this, [this] { checker_->checkForUpdates(false); });

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  layout->addWidget(banner_);
  layout->addStretch(1);
  layout->addWidget(statusText_);
  layout->addWidget(checkUpdates_);
  redraw();
}

void UpdateFooterArea::redraw() {
  const QString status = QString::fromStdString(checker_->updateStatusText());
  statusText_->setFullText(status);
  statusText_->setVisible(!status.isEmpty());
  checkUpdates_->setText(checker_->checkingForUpdates() ? QStringLiteral("Checking...")
                                                        : QStringLiteral("Check Updates"));
}

}  // namespace wrenfold

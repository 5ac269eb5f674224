#include "ui/update/update_banner_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ui/elided_label.h"
#include "ui/studio_style.h"

namespace wrenfold {
namespace {

constexpr int kLongestLine = 520;

// Orange accents on a faint orange ground; the selectors stay inside the banner.
const QString kBannerStyle = QStringLiteral(R"(
QFrame#updateBanner { background: rgba(255, 159, 10, 0.09);
    border: 1px solid rgba(255, 159, 10, 0.35); border-radius: 7px; }
QLabel#updateTag { color: rgb(255, 159, 10); font-weight: 700; font-size: 10.5px; }
QLabel#updateLine[compact="true"] { font-size: 10.5px; }
QLabel#updateLine[compact="false"] { font-size: 11px; }
QLabel#updatingLabel { color: rgb(255, 159, 10); font-weight: 600; }
QPushButton#updateNowButton { background: rgb(255, 159, 10); border: 1px solid rgb(255, 159, 10);
    border-radius: 5px; padding: 1px 7px; color: black; font-weight: 600; }
)");

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

UpdateBannerView::UpdateBannerView(std::shared_ptr<UpdateChecker> store, bool compact,
                                   QWidget* parent)
    : QFrame(parent),
      store_(std::move(store)),
      compact_(compact),
      tag_(new QLabel(this)),
      line_(new ElidedLabel(this)),
      updateNow_(
          studio_style::makeCompactButton(QStringLiteral("Update Now"), "arrow.down.circle", this)),
      whatsNew_(studio_style::makeCompactButton(QStringLiteral("What's New"), "sparkles", this)),
      updating_(new QLabel(QStringLiteral("Updating..."), this)),
      observation_(store_, [this](const UpdateChanges&) { redraw(); }) {
  setObjectName(QStringLiteral("updateBanner"));
  setStyleSheet(kBannerStyle);
  tag_->setObjectName(QStringLiteral("updateTag"));
  updateNow_->setObjectName(QStringLiteral("updateNowButton"));
  whatsNew_->setObjectName(QStringLiteral("whatsNewButton"));
  updating_->setObjectName(QStringLiteral("updatingLabel"));
  line_->setObjectName(QStringLiteral("updateLine"));
  line_->setProperty("compact", compact_);
  line_->setMaximumWidth(kLongestLine);

  // The installation may end the program; it starts after the click has been handled.
  connect(updateNow_, &QPushButton::clicked, this, [this] {
    QTimer::singleShot(0, this, [checker = store_] { checker->downloadAndInstallUpdate(); });
  });
  connect(whatsNew_, &QPushButton::clicked, this, [this] { store_->openWhatsNew(); });

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 3, 6, 3);
  layout->setSpacing(8);
  layout->addWidget(tag_);
  layout->addWidget(line_, 1);
  layout->addWidget(updateNow_);
  layout->addWidget(whatsNew_);
  layout->addWidget(updating_);
  redraw();
}

void UpdateBannerView::redraw() {
  const auto& available = store_->availableVersion();
  const bool shown = store_->isOutOfDate() && available.has_value();
  setVisible(shown);
  if (!shown) return;
  const std::string name = store_->productName() + " v" + *available;
  tag_->setText(qt("OUT OF DATE · v" + store_->currentVersion() + " → v" + *available));
  line_->setFullText(
      qt(compact_ ? name + " is ready" : name + " update available · " + store_->updateNotes()));
  const bool installing = store_->installingUpdate();
  updateNow_->setVisible(!installing);
  whatsNew_->setVisible(!installing);
  updating_->setVisible(installing);
}

}  // namespace wrenfold

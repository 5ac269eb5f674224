#include "ui/studio_header_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "store/counts_line.h"
#include "ui/studio_style.h"
#include "ui/symbol_icons.h"

namespace wrenfold {
namespace {

constexpr int kTitleSymbolSize = 22;

QLabel* titleSymbol(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setPixmap(symbolPixmap("menubar.rectangle", kTitleSymbolSize, studio_style::kBlue,
                                parent->devicePixelRatioF()));
  return label;
}

}  // namespace

StudioHeaderRow::StudioHeaderRow(std::shared_ptr<WrenfoldStore> store,
                                 std::function<void()> toggleFloatingBar, QWidget* parent)
    : QWidget(parent),
      store_(std::move(store)),
      counts_(studio_style::makeCaption({}, this)),
      grantAccessibility_(
          studio_style::makeButton(QStringLiteral("Grant Accessibility"), "hand.raised", this)),
      showHidden_(studio_style::makeButton(QStringLiteral("Show Hidden"), "eye", this)),
      observation_(store_, [this](const StoreChanges& changes) {
        if (touchesAny(changes, {StoreField::onBarLeftToRightItems, StoreField::hiddenFromBarItems,
                                 StoreField::behindNotchItems, StoreField::axTrusted})) {
          redraw();
        }
      }) {
  auto* title = new QLabel(QStringLiteral("Wrenfold"), this);
  QFont titleFont = title->font();
  titleFont.setPixelSize(19);
  titleFont.setWeight(QFont::Bold);
  title->setFont(titleFont);
  counts_->setObjectName(QStringLiteral("countsLine"));
  grantAccessibility_->setObjectName(QStringLiteral("grantAccessibilityButton"));
  connect(grantAccessibility_, &QPushButton::clicked, this,
          [this] { store_->itemActions().promptAccessibility(); });

  QPushButton* floatingBar =
      studio_style::makeButton(QStringLiteral("Floating Bar"), "squares.leading.rectangle", this);
  floatingBar->setObjectName(QStringLiteral("floatingBarButton"));
  floatingBar->setEnabled(static_cast<bool>(toggleFloatingBar));
  connect(floatingBar, &QPushButton::clicked, this,
          [toggle = std::move(toggleFloatingBar)] { toggle(); });

  showHidden_->setObjectName(QStringLiteral("showHiddenButton"));
  showHidden_->setToolTip(QStringLiteral("Bring the hidden items back on the menu bar for %1 s")
                              .arg(kHiddenItemsShownSeconds));
  connect(showHidden_, &QPushButton::clicked, this, [this] { store_->showHiddenItems(); });

  QPushButton* refresh =
      studio_style::makeButton(QStringLiteral("Refresh"), "arrow.clockwise", this);
  refresh->setObjectName(QStringLiteral("refreshButton"));
  connect(refresh, &QPushButton::clicked, this, [this] { store_->recaptureMenuBar(); });

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 0, 2, 0);
  layout->setSpacing(8);
  layout->addWidget(titleSymbol(this));
  layout->addWidget(title);
  layout->addSpacing(6);
  layout->addWidget(counts_, 0, Qt::AlignBottom);
  layout->addStretch(1);
  layout->addWidget(grantAccessibility_);
  layout->addWidget(showHidden_);
  layout->addWidget(floatingBar);
  layout->addWidget(refresh);
  redraw();
}

void StudioHeaderRow::redraw() {
  counts_->setText(QString::fromStdString(countsLine(*store_)));
  grantAccessibility_->setVisible(!store_->axTrusted());
  showHidden_->setEnabled(!store_->hiddenFromBarItems().empty());
}

}  // namespace wrenfold

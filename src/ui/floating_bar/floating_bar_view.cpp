#include "ui/floating_bar/floating_bar_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

#include "shell/core/pinned_items.h"
#include "ui/item_badge.h"
#include "ui/menu_bar_colors.h"
#include "ui/studio_style.h"
#include "ui/symbol_icons.h"

namespace wrenfold {
namespace {

constexpr double kBadgeHeight = 20.0;
constexpr int kSpacing = 5;
constexpr int kCloseSymbolSize = 13;
constexpr double kCornerRadius = 8.0;
constexpr double kBackgroundOpacity = 0.95;
constexpr double kOutlineOpacity = 0.45;

QToolButton* makeCloseButton(QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QStringLiteral("hideFloatingBarButton"));
  button->setIcon(symbolIcon("xmark.circle.fill", studio_style::kSecondaryText));
  button->setIconSize(QSize(kCloseSymbolSize, kCloseSymbolSize));
  button->setAutoRaise(true);
  button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
  button->setToolTip(QString::fromUtf8(kHideFloatingBarHelp));
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

FloatingBarView::FloatingBarView(std::shared_ptr<WrenfoldStore> store, std::function<void()> hide,
                                 QWidget* parent)
    : QWidget(parent),
      store_(std::move(store)),
      badgeRow_(new QHBoxLayout),
      closeButton_(makeCloseButton(this)),
      observation_(store_, [this](const StoreChanges& changes) {
        if (touchesAny(changes,
                       {StoreField::items, StoreField::config, StoreField::selectedItemId})) {
          rebuildBadges();
        }
      }) {
  connect(closeButton_, &QToolButton::clicked, this, [hide = std::move(hide)] { hide(); });
  badgeRow_->setSpacing(kSpacing);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setSpacing(kSpacing);
  layout->addStretch(1);
  layout->addLayout(badgeRow_);
  layout->addWidget(closeButton_, 0, Qt::AlignVCenter);
  layout->addStretch(1);
  rebuildBadges();
}

std::vector<MenuBarItemRecord> FloatingBarView::pinnedItems() const {
  return wrenfold::pinnedItems(*store_);
}

std::vector<QWidget*> FloatingBarView::badges() const {
  std::vector<QWidget*> drawn;
  for (int index = 0; index < badgeRow_->count(); ++index) {
    if (QWidget* badge = badgeRow_->itemAt(index)->widget()) drawn.push_back(badge);
  }
  return drawn;
}

void FloatingBarView::rebuildBadges() {
  studio_style::clearLayout(badgeRow_);
  for (const MenuBarItemRecord& item : pinnedItems()) {
    const bool selected = store_->selectedItemId() == item->id;
    badgeRow_->addWidget(
        new ItemBadge(
            item, selected, kBadgeHeight,
            [store = store_, item] { store->itemActions().triggerMenuBarItem(item); }, this),
        0, Qt::AlignVCenter);
  }
}

void FloatingBarView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QColor background = studio_style::kWindow;
  background.setAlphaF(kBackgroundOpacity);
  QColor outline = menu_bar_colors::kCyan;
  outline.setAlphaF(kOutlineOpacity);
  painter.setPen(QPen(outline, 1.0));
  painter.setBrush(background);
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius,
                          kCornerRadius);
}

}  // namespace wrenfold

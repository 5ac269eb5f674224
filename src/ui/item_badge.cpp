#include "ui/item_badge.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <string>

#include "model/item_labels.h"
#include "ui/image_pixmap.h"
#include "ui/item_glyph.h"
#include "ui/menu_bar_colors.h"
#include "ui/strip_slot_ranges.h"

namespace wrenfold {

namespace {

constexpr double kPadding = 4.0;
constexpr double kRadius = 6.0;
// The height of a strip cell, whose glyph sizes the badge scales down from.
constexpr double kCellHeight = 34.0;

}  // namespace

std::string iconBadgeToolTip(const MenuBarItemFields& item) {
  return displayLabel(item) + " (" + std::to_string(static_cast<long long>(item.width)) +
         "pt wide)";
}

ItemBadge::ItemBadge(MenuBarItemRecord item, bool isSelected, double height,
                     std::function<void()> onTap, QWidget* parent)
    : QAbstractButton(parent), item_(std::move(item)), isSelected_(isSelected), height_(height) {
  if (item_->liveSnapshot) snapshot_ = pixmapFromImage(*item_->liveSnapshot);
  setToolTip(QString::fromStdString(iconBadgeToolTip(item_.fields())));
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  if (onTap) connect(this, &QAbstractButton::clicked, this, [tap = std::move(onTap)] { tap(); });
}

QSize ItemBadge::sizeHint() const {
  double contentWidth = 0;
  if (!snapshot_.isNull()) {
    const QSizeF size = snapshot_.deviceIndependentSize();
    contentWidth = size.width() * height_ / std::max(size.height(), 1.0);
  } else {
    contentWidth = std::max(height_, naturalSlotWidth(item_.fields()) * height_ / kCellHeight);
  }
  return QSize(int(std::ceil(contentWidth + 2 * kPadding)), int(std::ceil(height_ + kPadding)));
}

void ItemBadge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF chip = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

  // A piece of dark menu bar, so white template icons read on any background.
  QLinearGradient fill(chip.topLeft(), chip.bottomLeft());
  fill.setColorAt(0, QColor::fromRgbF(0.11f, 0.14f, 0.20f));
  fill.setColorAt(1, QColor::fromRgbF(0.07f, 0.10f, 0.15f));
  painter.setBrush(fill);
  if (isSelected_) {
    QColor glow = menu_bar_colors::kOrange;
    glow.setAlphaF(0.28f);
    painter.setPen(QPen(menu_bar_colors::kYellow, 1.4));
    painter.drawRoundedRect(chip, kRadius, kRadius);
    painter.setBrush(glow);
  } else {
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.14f), 1.0));
  }
  painter.drawRoundedRect(chip, kRadius, kRadius);
  if (isDown()) painter.fillRect(chip, QColor::fromRgbF(1, 1, 1, 0.08f));

  const QRectF content = QRectF(rect()).adjusted(kPadding, kPadding / 2, -kPadding, -kPadding / 2);
  if (snapshot_.isNull()) {
    // The glyph is drawn for a strip cell; the badge shrinks it to its own height.
    const double scale = height_ / kCellHeight;
    painter.translate(content.center());
    painter.scale(scale, scale);
    const QSizeF cell(content.width() / scale, kCellHeight);
    ItemGlyph(item_, cell.width())
        .paint(painter, QRectF(QPointF(-cell.width() / 2, -cell.height() / 2), cell));
    return;
  }
  QSizeF size = snapshot_.deviceIndependentSize();
  size.scale(content.size(), Qt::KeepAspectRatio);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(QRectF(content.center() - QPointF(size.width(), size.height()) / 2, size),
                     snapshot_, QRectF(snapshot_.rect()));
}

}  // namespace wrenfold

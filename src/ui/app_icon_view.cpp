#include "ui/app_icon_view.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "ui/image_pixmap.h"
#include "ui/menu_bar_colors.h"
#include "ui/symbol_icons.h"

namespace wrenfold {

namespace {

constexpr double kCornerRadius = 5.0;
constexpr double kSymbolShare = 0.62;

}  // namespace

AppIconView::AppIconView(std::shared_ptr<WrenfoldStore> store, std::int32_t pid,
                         std::string fallbackSymbol, double size, QWidget* parent)
    : QWidget(parent), fallbackSymbol_(std::move(fallbackSymbol)), size_(size) {
  if (std::shared_ptr<const Image> icon = store->fastAppIcon(pid)) icon_ = pixmapFromImage(*icon);
  setFixedSize(sizeHint());
}

QSize AppIconView::sizeHint() const {
  const int edge = int(std::ceil(size_));
  return {edge, edge};
}

void AppIconView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF tile(0, 0, size_, size_);
  QPainterPath rounded;
  rounded.addRoundedRect(tile, kCornerRadius, kCornerRadius);
  if (!icon_.isNull()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipPath(rounded);
    painter.drawPixmap(tile, icon_, QRectF(icon_.rect()));
    return;
  }
  painter.fillPath(rounded, QColor::fromRgbF(1, 1, 1, 0.08f));
  paintSymbol(painter, fallbackSymbol_, tile, kSymbolShare * size_, menu_bar_colors::kCyan);
}

}  // namespace wrenfold

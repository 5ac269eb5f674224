#include "ui/state_badge.h"

#include <QPainter>

namespace wrenfold {
namespace {

constexpr double kFillOpacity = 0.2;
constexpr int kTextLightness = 115;

}  // namespace

StateBadge::StateBadge(const QString& text, const QColor& color, QWidget* parent)
    : QLabel(text, parent), color_(color) {
  setProperty("badge", true);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StateBadge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QColor fill = color_;
  fill.setAlphaF(kFillOpacity);
  const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
  painter.setPen(color_.lighter(kTextLightness));
  painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace wrenfold

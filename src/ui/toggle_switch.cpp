#include "ui/toggle_switch.h"

#include <QPainter>

#include "ui/studio_style.h"

namespace wrenfold {
namespace {

constexpr int kTrackWidth = 30;
constexpr int kTrackHeight = 17;
constexpr int kGap = 8;
constexpr int kKnobInset = 2;

}  // namespace

ToggleSwitch::ToggleSwitch(const QString& text, QWidget* parent) : QAbstractButton(parent) {
  setText(text);
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
}

QSize ToggleSwitch::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(text()) + kGap + kTrackWidth,
          std::max(metrics.height(), kTrackHeight) + 2};
}

bool ToggleSwitch::hitButton(const QPoint& position) const { return rect().contains(position); }

void ToggleSwitch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF track(width() - kTrackWidth, (height() - kTrackHeight) / 2.0, kTrackWidth,
                     kTrackHeight);
  painter.setPen(studio_style::kText);
  painter.drawText(QRectF(0, 0, track.left() - kGap, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   text());

  painter.setPen(Qt::NoPen);
  painter.setBrush(isChecked() ? studio_style::kBlue : QColor(255, 255, 255, 50));
  painter.drawRoundedRect(track, kTrackHeight / 2.0, kTrackHeight / 2.0);
  const double knob = kTrackHeight - 2 * kKnobInset;
  const double knobX = isChecked() ? track.right() - kKnobInset - knob : track.left() + kKnobInset;
  painter.setBrush(isEnabled() ? QColor(Qt::white) : QColor(200, 200, 200));
  painter.drawEllipse(QRectF(knobX, track.top() + kKnobInset, knob, knob));
}

}  // namespace wrenfold

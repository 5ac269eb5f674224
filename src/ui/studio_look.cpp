#include "ui/studio_look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <QToolTip>
#include <optional>

#include "ui/menu_bar_colors.h"
#include "ui/studio_style.h"

namespace wrenfold {
namespace {

constexpr int kScrollBarThickness = 8;
constexpr int kScrollBarInset = 2;
constexpr int kShortestScrollHandle = 24;
constexpr int kBorderWidth = 1;

struct Outline {
  QColor fill;
  QColor border;
  double radius = 0;
};

using menu_bar_colors::kOrange;
using menu_bar_colors::withAlpha;

QColor white(double alpha) { return withAlpha(Qt::white, alpha); }

bool has(const QWidget* widget, const char* property) {
  return widget && widget->property(property).toBool();
}

std::optional<Outline> panelOutline(const QWidget* widget) {
  switch (studio_style::panelOf(widget)) {
    case studio_style::Panel::card:
      return Outline{studio_style::kCard, white(0.08), 10};
    case studio_style::Panel::inset:
      return Outline{white(0.035), white(0.06), 8};
    case studio_style::Panel::warning:
      return Outline{withAlpha(kOrange, 0.12), withAlpha(kOrange, 0.45), 8};
    case studio_style::Panel::none:
      break;
  }
  return std::nullopt;
}

double buttonRadius(const QWidget* button) {
  if (has(button, "chip")) return 10;
  return has(button, "compact") || has(button, "symbolOnly") ? 5 : 6;
}

Outline buttonOutline(const QStyleOption& option, const QWidget* button) {
  const bool enabled = option.state & QStyle::State_Enabled;
  const bool hovered = option.state & QStyle::State_MouseOver;
  const double radius = buttonRadius(button);
  if (has(button, "accent")) {
    if (!enabled) return {withAlpha(studio_style::kBlue, 0.35), Qt::transparent, radius};
    const QColor fill = hovered ? studio_style::kBlue.lighter(115) : studio_style::kBlue;
    return {fill, studio_style::kBlue, radius};
  }
  if (has(button, "chip") && (option.state & QStyle::State_On)) {
    return {withAlpha(studio_style::kBlue, 0.35), withAlpha(studio_style::kBlue, 0.55), radius};
  }
  double fill = 0.09;
  if (!enabled) {
    fill = 0.04;
  } else if (option.state & QStyle::State_Sunken) {
    fill = 0.05;
  } else if (hovered) {
    fill = 0.15;
  }
  return {white(fill), white(0.10), radius};
}

QMargins buttonPadding(const QWidget* button) {
  if (has(button, "symbolOnly")) return {2, 2, 2, 2};
  if (has(button, "compact")) return {7, 1, 7, 1};
  if (has(button, "chip")) return {10, 2, 10, 2};
  return {9, 3, 9, 3};
}

void drawOutline(QPainter& painter, const QRect& area, const Outline& outline) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(outline.border.alpha() == 0 ? QPen(Qt::NoPen)
                                             : QPen(outline.border, kBorderWidth));
  painter.setBrush(outline.fill);
  painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), outline.radius,
                          outline.radius);
  painter.restore();
}

QFont resized(QFont font, int pixels, QFont::Weight weight) {
  if (pixels > 0) font.setPixelSize(pixels);
  font.setWeight(weight);
  return font;
}

void giveTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Active, role, colour);
  palette.setColor(QPalette::Inactive, role, colour);
  widget->setPalette(palette);
}

void polishLabel(QLabel* label) {
  const QFont font = label->font();
  if (has(label, "caption")) {
    label->setFont(resized(font, 11, font.weight()));
    giveTextColour(label, QPalette::WindowText, studio_style::kSecondaryText);
  } else if (has(label, "title")) {
    label->setFont(resized(font, 13, QFont::DemiBold));
  } else if (has(label, "heading")) {
    QFont heading = resized(font, 10, QFont::Bold);
    heading.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    label->setFont(heading);
    giveTextColour(label, QPalette::WindowText, studio_style::kSecondaryText);
  } else if (has(label, "badge")) {
    label->setFont(resized(font, 10, QFont::Bold));
    label->setContentsMargins(7, 1, 7, 1);
  } else if (has(label, "strong")) {
    label->setFont(resized(font, 0, QFont::DemiBold));
  }
}

void polishButton(QAbstractButton* button) {
  const QFont font = button->font();
  if (has(button, "accent")) {
    button->setFont(resized(font, 0, QFont::DemiBold));
    giveTextColour(button, QPalette::ButtonText, Qt::white);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, white(0.6));
    button->setPalette(palette);
  } else if (has(button, "compact") || has(button, "chip")) {
    button->setFont(resized(font, 11, font.weight()));
  }
}

// A scroll area shows the panel it sits on, its contents included; QScrollArea gives the
// contents a filled background of their own when they are set.
void clearScrollAreaGround(QWidget* widget) {
  if (auto* area = qobject_cast<QScrollArea*>(widget)) {
    area->setFrameShape(QFrame::NoFrame);
    area->viewport()->setAutoFillBackground(false);
    if (area->widget()) area->widget()->setAutoFillBackground(false);
    return;
  }
  QWidget* parent = widget->parentWidget();
  auto* area = parent ? qobject_cast<QScrollArea*>(parent->parentWidget()) : nullptr;
  if (area && area->viewport() == parent) widget->setAutoFillBackground(false);
}

QPalette darkPalette() {
  QPalette palette;
  palette.setColor(QPalette::Window, studio_style::kWindow);
  palette.setColor(QPalette::Base, QColor(28, 30, 34));
  palette.setColor(QPalette::AlternateBase, studio_style::kCard);
  palette.setColor(QPalette::Button, studio_style::kCard);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                   QPalette::ToolTipText, QPalette::BrightText}) {
    palette.setColor(role, studio_style::kText);
    palette.setColor(QPalette::Disabled, role, withAlpha(studio_style::kText, 0.35));
  }
  palette.setColor(QPalette::PlaceholderText, studio_style::kSecondaryText);
  palette.setColor(QPalette::ToolTipBase, studio_style::kCard);
  palette.setColor(QPalette::Highlight, studio_style::kBlue);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Light, white(0.14));
  palette.setColor(QPalette::Midlight, white(0.10));
  palette.setColor(QPalette::Mid, white(0.08));
  palette.setColor(QPalette::Dark, QColor(16, 17, 19));
  palette.setColor(QPalette::Shadow, Qt::black);
  return palette;
}

// Where the handle of a bar without arrows stands: its length shows the share of the contents
// in view, never shorter than a finger's hold.
QRect scrollHandle(const QStyleOptionSlider& bar) {
  const bool vertical = bar.orientation == Qt::Vertical;
  const int length = vertical ? bar.rect.height() : bar.rect.width();
  const qint64 range = qint64(bar.maximum) - bar.minimum;
  int handle = length;
  if (range > 0) {
    handle = int(qint64(length) * bar.pageStep / (range + bar.pageStep));
    handle = qBound(qMin(kShortestScrollHandle, length), handle, length);
  }
  const int start = QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition,
                                                    length - handle, bar.upsideDown);
  return vertical ? QRect(bar.rect.x(), bar.rect.y() + start, bar.rect.width(), handle)
                  : QRect(bar.rect.x() + start, bar.rect.y(), handle, bar.rect.height());
}

QRect scrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part) {
  const QRect handle = scrollHandle(bar);
  const bool vertical = bar.orientation == Qt::Vertical;
  switch (part) {
    case QStyle::SC_ScrollBarSlider:
      return handle;
    case QStyle::SC_ScrollBarGroove:
      return bar.rect;
    case QStyle::SC_ScrollBarSubPage:
      return vertical ? QRect(bar.rect.topLeft(), QPoint(bar.rect.right(), handle.top() - 1))
                      : QRect(bar.rect.topLeft(), QPoint(handle.left() - 1, bar.rect.bottom()));
    case QStyle::SC_ScrollBarAddPage:
      return vertical ? QRect(QPoint(bar.rect.left(), handle.bottom() + 1), bar.rect.bottomRight())
                      : QRect(QPoint(handle.right() + 1, bar.rect.top()), bar.rect.bottomRight());
    default:
      return {};
  }
}

}  // namespace

StudioLook::StudioLook() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void StudioLook::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  if (auto* label = qobject_cast<QLabel*>(widget)) polishLabel(label);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) polishButton(button);
  clearScrollAreaGround(widget);
  if (panelOutline(widget)) widget->installEventFilter(this);
}

void StudioLook::unpolish(QWidget* widget) {
  widget->removeEventFilter(this);
  QProxyStyle::unpolish(widget);
}

bool StudioLook::eventFilter(QObject* watched, QEvent* event) {
  auto* panel = qobject_cast<QWidget*>(watched);
  if (panel && event->type() == QEvent::Paint) {
    if (const std::optional<Outline> outline = panelOutline(panel)) {
      QPainter painter(panel);
      drawOutline(painter, panel->rect(), *outline);
    }
  }
  return QProxyStyle::eventFilter(watched, event);
}

void StudioLook::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  const bool onButton = qobject_cast<const QAbstractButton*>(widget) != nullptr;
  switch (element) {
    case PE_PanelButtonCommand:
    case PE_PanelButtonTool:
      if (onButton) return drawOutline(*painter, option->rect, buttonOutline(*option, widget));
      break;
    case PE_FrameFocusRect:
    case PE_FrameDefaultButton:
      if (onButton) return;
      break;
    default:
      break;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void StudioLook::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
  if (control == CC_ScrollBar) {
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
      if (bar->maximum > bar->minimum) {
        const int inset = kScrollBarInset;
        drawOutline(*painter, scrollHandle(*bar).adjusted(inset, inset, -inset, -inset),
                    {white(0.22), Qt::transparent, 3});
      }
      return;
    }
  }
  if (control == CC_ToolButton) {
    if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
      // A button that only opens a menu says so by its symbol, not by an arrow in its corner.
      QStyleOptionToolButton plain = *button;
      if (!(plain.features & QStyleOptionToolButton::MenuButtonPopup)) {
        plain.features &= ~QStyleOptionToolButton::HasMenu;
      }
      return QProxyStyle::drawComplexControl(control, &plain, painter, widget);
    }
  }
  QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect StudioLook::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                 SubControl part, const QWidget* widget) const {
  if (control == CC_ScrollBar) {
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
      return scrollBarPart(*bar, part);
    }
  }
  return QProxyStyle::subControlRect(control, option, part, widget);
}

QSize StudioLook::sizeFromContents(ContentsType type, const QStyleOption* option,
                                   const QSize& contents, const QWidget* widget) const {
  if (type == CT_PushButton || type == CT_ToolButton) {
    const QMargins padding = buttonPadding(widget);
    return contents.grownBy(padding) + QSize(2 * kBorderWidth, 2 * kBorderWidth);
  }
  return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

int StudioLook::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
  switch (metric) {
    case PM_ScrollBarExtent:
      return kScrollBarThickness;
    case PM_ScrollBarSliderMin:
      return kShortestScrollHandle;
    case PM_MenuButtonIndicator:
      if (qobject_cast<const QToolButton*>(widget)) return 0;
      break;
    default:
      break;
  }
  return QProxyStyle::pixelMetric(metric, option, widget);
}

void useStudioLook() {
  if (dynamic_cast<StudioLook*>(QApplication::style())) return;
  QApplication::setStyle(new StudioLook);
  QApplication::setPalette(darkPalette());
  QToolTip::setPalette(darkPalette());
}

}  // namespace wrenfold

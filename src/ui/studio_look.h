#pragma once

#include <QProxyStyle>

// The studio's look drawn by a style: rounded panels and buttons on a dark window. A style sheet
// drew the same, but matched its rules against every widget it polished, kept a cache of them
// for each one, and cost most of the studio's start and a third of its memory.
namespace wrenfold {

class StudioLook : public QProxyStyle {
 public:
  StudioLook();

  void polish(QWidget* widget) override;
  void unpolish(QWidget* widget) override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;

 protected:
  // Draws the panels beneath the widgets that carry one, before they draw themselves.
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Gives the application the studio's style and dark palette, once; every window of the program
// shares them, its menus, tooltips and alerts included.
void useStudioLook();

}  // namespace wrenfold

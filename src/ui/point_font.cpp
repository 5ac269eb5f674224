#include "ui/point_font.h"

#include <QGuiApplication>
#include <QPaintDevice>

namespace wrenfold {

QFont pointFont(const QPaintDevice& device, double size, QFont::Weight weight) {
  QFont font = QGuiApplication::font();
  font.setPointSizeF(size * 72.0 / device.logicalDpiY());
  font.setWeight(weight);
  return font;
}

}  // namespace wrenfold

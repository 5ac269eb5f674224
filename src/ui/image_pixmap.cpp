#include "ui/image_pixmap.h"

#include <QImage>

namespace wrenfold {

QPixmap pixmapFromImage(const Image& image) {
  if (image.isEmpty()) return {};
  const QImage view(image.rgba.data(), image.pixelWidth, image.pixelHeight, image.pixelWidth * 4,
                    QImage::Format_RGBA8888_Premultiplied);
  // In the painters' own format, so drawing it needs no conversion of every pixel every frame.
  QPixmap pixmap = QPixmap::fromImage(view.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  if (image.pointWidth > 0) pixmap.setDevicePixelRatio(image.pixelWidth / image.pointWidth);
  return pixmap;
}

}  // namespace wrenfold

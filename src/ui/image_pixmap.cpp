#include "ui/image_pixmap.h"

#include <QImage>

namespace wrenfold {

QPixmap pixmapFromImage(const Image& image) {
  if (image.isEmpty()) return {};
  const QImage view(image.rgba.data(), image.pixelWidth, image.pixelHeight, image.pixelWidth * 4,
                    QImage::Format_RGBA8888_Premultiplied);
  QPixmap pixmap = QPixmap::fromImage(view.copy());
  if (image.pointWidth > 0) pixmap.setDevicePixelRatio(image.pixelWidth / image.pointWidth);
  return pixmap;
}

}  // namespace wrenfold

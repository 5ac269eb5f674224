#include "app/qt_image.h"

namespace wrenfold {

QImage toQImage(const Image& image) {
  if (image.isEmpty()) return {};
  const QImage view(image.rgba.data(), image.pixelWidth, image.pixelHeight,
                    image.pixelWidth * 4, QImage::Format_RGBA8888_Premultiplied);
  return view.copy();
}

}  // namespace wrenfold

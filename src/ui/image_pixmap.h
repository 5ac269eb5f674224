#pragma once

#include <QPixmap>

#include "platform/image.h"

namespace wrenfold {

// The port's premultiplied RGBA picture as a pixmap of the same point size, its extra pixels
// kept as density so a 2x capture stays sharp.
QPixmap pixmapFromImage(const Image& image);

}  // namespace wrenfold

#pragma once

#include <QImage>

#include "platform/image.h"

namespace wrenfold {

// A deep copy of the port's premultiplied RGBA picture, at its own pixel size.
QImage toQImage(const Image& image);

}  // namespace wrenfold

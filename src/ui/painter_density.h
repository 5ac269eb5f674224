#pragma once

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace wrenfold {

// The device pixels a painter draws per point: the density of the image it really draws into
// times any scale it was given. A widget rendered into a denser image still reports its
// screen's density, so caches sized by the widget's would be scaled up on every frame.
inline qreal painterDensity(const QPainter& painter) {
  return std::max(std::abs(painter.deviceTransform().m11()), 1.0);
}

}  // namespace wrenfold

#include "capture/wrenfold_menu_bar_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace wrenfold {
namespace {

constexpr double kScale = 2.0;
constexpr double kWidth = 20.0;
constexpr double kHeight = 18.0;

struct RoundedRect {
  double x;
  double y;
  double width;
  double height;
  double radius;

  // Signed distance in points from the outline: negative inside.
  double distance(double px, double py) const {
    const double qx = std::abs(px - (x + width / 2)) - (width / 2 - radius);
    const double qy = std::abs(py - (y + height / 2)) - (height / 2 - radius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
  }
};

constexpr double kFrameLineWidth = 1.5;
constexpr RoundedRect kFrame{1.0, 2.2, kWidth - 2 * 1.0, kHeight - 2 * 2.2, 3.5};

struct Bar {
  double x;
  double alpha;
};
constexpr double kBarWidth = 3.0;
constexpr double kBarHeight = 7.0;
constexpr std::array<Bar, 3> kBars = {{{4.4, 0.45}, {8.8, 0.78}, {13.2, 1.0}}};

// Anti-aliasing: the share of a pixel a shape covers, from the distance of the pixel's centre
// to the shape's edge, over one pixel's width.
double coverage(double distanceInPoints) {
  return std::clamp(0.5 - distanceInPoints * kScale, 0.0, 1.0);
}

// Source-over of ink with alpha `top` onto ink with alpha `bottom`.
double over(double top, double bottom) { return top + bottom * (1.0 - top); }

double inkAt(double px, double py) {
  double ink = coverage(std::abs(kFrame.distance(px, py)) - kFrameLineWidth / 2);
  for (const Bar& bar : kBars) {
    const RoundedRect shape{bar.x, (kHeight - kBarHeight) / 2, kBarWidth, kBarHeight, 1.0};
    ink = over(bar.alpha * coverage(shape.distance(px, py)), ink);
  }
  return ink;
}

}  // namespace

Image makeWrenfoldMenuBarImage() {
  Image image;
  image.pixelWidth = static_cast<int>(kWidth * kScale);
  image.pixelHeight = static_cast<int>(kHeight * kScale);
  image.pointWidth = kWidth;
  image.pointHeight = kHeight;
  image.rgba.assign(static_cast<std::size_t>(image.pixelWidth * image.pixelHeight) * 4, 0);
  for (int row = 0; row < image.pixelHeight; ++row) {
    for (int column = 0; column < image.pixelWidth; ++column) {
      const double ink = inkAt((column + 0.5) / kScale, (row + 0.5) / kScale);
      // Black ink premultiplied: only the alpha byte carries the shape.
      image.rgba[static_cast<std::size_t>(row * image.pixelWidth + column) * 4 + 3] =
          static_cast<std::uint8_t>(std::lround(ink * 255.0));
    }
  }
  return image;
}

std::shared_ptr<const Image> cachedWrenfoldMenuBarImage() {
  static const auto shared = std::make_shared<const Image>(makeWrenfoldMenuBarImage());
  return shared;
}

}  // namespace wrenfold

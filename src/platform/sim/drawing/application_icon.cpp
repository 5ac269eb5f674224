#include "platform/sim/drawing/application_icon.h"

#include <cstddef>
#include <cstdint>

namespace wrenfold::sim {
namespace {

constexpr int kPixels = 64;
constexpr int kInset = 4;
constexpr int kCornerRadius = 12;

std::uint8_t premultiplied(std::uint8_t channel, std::uint8_t alpha) {
  return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

// Clamping the pixel into the square shrunk by the corner radius finds the centre of the corner
// arc that bounds it; outside the corners it clamps to itself.
bool insideRoundedSquare(int x, int y) {
  const int low = kInset;
  const int high = kPixels - 1 - kInset;
  if (x < low || x > high || y < low || y > high) {
    return false;
  }
  const int cornerX = x < low + kCornerRadius    ? low + kCornerRadius
                      : x > high - kCornerRadius ? high - kCornerRadius
                                                 : x;
  const int cornerY = y < low + kCornerRadius    ? low + kCornerRadius
                      : y > high - kCornerRadius ? high - kCornerRadius
                                                 : y;
  const int dx = x - cornerX;
  const int dy = y - cornerY;
  return dx * dx + dy * dy <= kCornerRadius * kCornerRadius;
}

}  // namespace

Image renderApplicationIcon(Rgba color) {
  Image icon{kPixels, kPixels, kPixels / 2.0, kPixels / 2.0, {}};
  icon.rgba.assign(static_cast<std::size_t>(kPixels * kPixels * 4), 0);
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 0; x < kPixels; ++x) {
      if (!insideRoundedSquare(x, y)) {
        continue;
      }
      std::uint8_t* pixel = &icon.rgba[static_cast<std::size_t>((y * kPixels + x) * 4)];
      pixel[0] = premultiplied(color.r, color.a);
      pixel[1] = premultiplied(color.g, color.a);
      pixel[2] = premultiplied(color.b, color.a);
      pixel[3] = color.a;
    }
  }
  return icon;
}

}  // namespace wrenfold::sim

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/image.h"
#include "platform/sim/world.h"

namespace wrenfold::sim {

// Whether a point of the unit square (x rightward, y downward, both 0 to 1) is inside a shape.
using Shape = std::function<bool(double x, double y)>;

// How much of each pixel of a square of `side` pixels a shape covers, 0 to 1, row by row: the
// shape sampled several times a pixel, to smooth its edges. Sampling is the costly part of
// drawing a shape, so a shape drawn often is sampled once.
struct Coverage {
  int side = 0;
  std::vector<float> shares;
};
Coverage coverageOf(const Shape& shape, int side);

// A premultiplied RGBA8 picture that ink is laid over, as a window's backing store is drawn.
class PixelCanvas {
 public:
  PixelCanvas(int width, int height, Rgba background);

  int width() const { return width_; }
  int height() const { return height_; }

  // Covers the square of `side` pixels at (left, top) with `shape`.
  void fillShape(int left, int top, int side, const Shape& shape, Rgba ink, double opacity);
  void fillCoverage(int left, int top, const Coverage& coverage, Rgba ink, double opacity);
  void fillRect(int left, int top, int width, int height, Rgba ink, double opacity);
  // Lays a premultiplied image over the rectangle, scaled by nearest neighbour.
  void drawImage(const Image& image, int left, int top, int width, int height, double opacity);

  Image takeImage(double pointWidth, double pointHeight) &&;

 private:
  // Blends ink of straight colour and the given coverage (0 to 1) into one pixel.
  void blend(int x, int y, Rgba ink, double coverage);
  void blendPremultiplied(int x, int y, const std::uint8_t* source, double opacity);

  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace wrenfold::sim

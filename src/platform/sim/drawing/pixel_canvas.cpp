#include "platform/sim/drawing/pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace wrenfold::sim {
namespace {

// Samples per pixel along each axis when smoothing the edges of a shape.
constexpr int kSamplesPerAxis = 3;

std::uint8_t toByte(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

PixelCanvas::PixelCanvas(int width, int height, Rgba background)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      rgba_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
  const double alpha = background.a / 255.0;
  const std::uint8_t pixel[4] = {toByte(background.r * alpha), toByte(background.g * alpha),
                                 toByte(background.b * alpha), background.a};
  for (std::size_t offset = 0; offset < rgba_.size(); offset += 4) {
    std::copy(std::begin(pixel), std::end(pixel), rgba_.begin() + static_cast<long>(offset));
  }
}

Coverage coverageOf(const Shape& shape, int side) {
  Coverage coverage{std::max(side, 0), {}};
  coverage.shares.reserve(static_cast<std::size_t>(coverage.side) * coverage.side);
  const double samples = kSamplesPerAxis * kSamplesPerAxis;
  for (int y = 0; y < coverage.side; ++y) {
    for (int x = 0; x < coverage.side; ++x) {
      int inside = 0;
      for (int sampleY = 0; sampleY < kSamplesPerAxis; ++sampleY) {
        for (int sampleX = 0; sampleX < kSamplesPerAxis; ++sampleX) {
          const double u = (x + (sampleX + 0.5) / kSamplesPerAxis) / side;
          const double v = (y + (sampleY + 0.5) / kSamplesPerAxis) / side;
          inside += shape(u, v) ? 1 : 0;
        }
      }
      coverage.shares.push_back(static_cast<float>(inside / samples));
    }
  }
  return coverage;
}

void PixelCanvas::fillShape(int left, int top, int side, const Shape& shape, Rgba ink,
                            double opacity) {
  fillCoverage(left, top, coverageOf(shape, side), ink, opacity);
}

void PixelCanvas::fillCoverage(int left, int top, const Coverage& coverage, Rgba ink,
                               double opacity) {
  const int side = coverage.side;
  for (int y = std::max(top, 0); y < std::min(top + side, height_); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + side, width_); ++x) {
      const float share = coverage.shares[static_cast<std::size_t>(y - top) * side + (x - left)];
      if (share > 0) {
        blend(x, y, ink, opacity * share);
      }
    }
  }
}

void PixelCanvas::fillRect(int left, int top, int width, int height, Rgba ink, double opacity) {
  for (int y = std::max(top, 0); y < std::min(top + height, height_); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + width, width_); ++x) {
      blend(x, y, ink, opacity);
    }
  }
}

void PixelCanvas::drawImage(const Image& image, int left, int top, int width, int height,
                            double opacity) {
  if (image.isEmpty() || width <= 0 || height <= 0 ||
      image.rgba.size() < static_cast<std::size_t>(image.pixelWidth) * image.pixelHeight * 4) {
    return;
  }
  for (int y = std::max(top, 0); y < std::min(top + height, height_); ++y) {
    const int sourceY = (y - top) * image.pixelHeight / height;
    for (int x = std::max(left, 0); x < std::min(left + width, width_); ++x) {
      const int sourceX = (x - left) * image.pixelWidth / width;
      const std::size_t offset =
          (static_cast<std::size_t>(sourceY) * image.pixelWidth + sourceX) * 4;
      blendPremultiplied(x, y, &image.rgba[offset], opacity);
    }
  }
}

Image PixelCanvas::takeImage(double pointWidth, double pointHeight) && {
  return Image{width_, height_, pointWidth, pointHeight, std::move(rgba_)};
}

void PixelCanvas::blend(int x, int y, Rgba ink, double coverage) {
  const double alpha = ink.a / 255.0 * std::clamp(coverage, 0.0, 1.0);
  std::uint8_t* pixel = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  const double ink3[3] = {double(ink.r), double(ink.g), double(ink.b)};
  for (int channel = 0; channel < 3; ++channel) {
    pixel[channel] = toByte(ink3[channel] * alpha + pixel[channel] * (1 - alpha));
  }
  pixel[3] = toByte(255 * alpha + pixel[3] * (1 - alpha));
}

void PixelCanvas::blendPremultiplied(int x, int y, const std::uint8_t* source, double opacity) {
  const double weight = std::clamp(opacity, 0.0, 1.0);
  const double alpha = source[3] / 255.0 * weight;
  std::uint8_t* pixel = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  for (int channel = 0; channel < 4; ++channel) {
    pixel[channel] = toByte(source[channel] * weight + pixel[channel] * (1 - alpha));
  }
}

}  // namespace wrenfold::sim

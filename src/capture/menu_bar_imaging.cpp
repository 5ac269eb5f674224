#include "capture/menu_bar_imaging.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace wrenfold {
namespace {

// Corners that together are this opaque show the menu bar's background; below it there is
// nothing to key out.
constexpr int kOpaqueCornersAlpha = 180;
// Pixels this close to the background vanish; the alpha ramps up over the next 75 units.
constexpr double kBackgroundRadius = 18.0;
constexpr double kAlphaRamp = 3.4;
constexpr int kInvisibleBelowAlpha = 6;
constexpr int kKeyedInvisibleBelowAlpha = 8;
// Channels this close together make a grey pixel, drawn in the near-white ink.
constexpr int kGreySpread = 45;

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

bool hasWholePixels(const Image& image) {
  return image.pixelWidth > 0 && image.pixelHeight > 0 &&
         image.rgba.size() == static_cast<std::size_t>(image.pixelWidth) *
                                  static_cast<std::size_t>(image.pixelHeight) * 4;
}

Rgb unpremultiplied(const std::uint8_t* pixel) {
  const int alpha = pixel[3];
  const auto channel = [alpha](int value) { return std::min(255, value * 255 / alpha); };
  return {channel(pixel[0]), channel(pixel[1]), channel(pixel[2])};
}

struct Background {
  int alphaSum = 0;  // of the four corners
  Rgb color;
};

// Always divided by four, so transparent corners pull the estimate toward black.
Background estimateBackground(const Image& capture) {
  const int w = capture.pixelWidth;
  const int h = capture.pixelHeight;
  const std::array<std::size_t, 4> corners = {
      0, static_cast<std::size_t>(w - 1), static_cast<std::size_t>((h - 1) * w),
      static_cast<std::size_t>((h - 1) * w + (w - 1))};
  Background background;
  Rgb sum;
  for (std::size_t corner : corners) {
    const std::uint8_t* pixel = &capture.rgba[corner * 4];
    background.alphaSum += pixel[3];
    if (pixel[3] == 0) continue;
    const Rgb color = unpremultiplied(pixel);
    sum.r += color.r;
    sum.g += color.g;
    sum.b += color.b;
  }
  background.color = {sum.r / 4, sum.g / 4, sum.b / 4};
  return background;
}

int keyedAlpha(const Background& background, Rgb color, int alpha) {
  if (background.alphaSum < kOpaqueCornersAlpha) return alpha;
  const double dr = color.r - background.color.r;
  const double dg = color.g - background.color.g;
  const double db = color.b - background.color.b;
  const double ramp = (std::sqrt(dr * dr + dg * dg + db * db) - kBackgroundRadius) * kAlphaRamp;
  if (ramp >= 255.0) return alpha;
  if (ramp < 0.0) return 0;
  return static_cast<int>(std::min(ramp, static_cast<double>(alpha)));
}

void keyPixel(std::uint8_t* pixel, const Background& background) {
  const int alpha = pixel[3];
  if (alpha < kInvisibleBelowAlpha) {
    std::fill_n(pixel, 4, 0);
    return;
  }
  const Rgb color = unpremultiplied(pixel);
  const int newAlpha = keyedAlpha(background, color, alpha);
  if (newAlpha < kKeyedInvisibleBelowAlpha) {
    std::fill_n(pixel, 4, 0);
    return;
  }
  const int spread = std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
  const Rgb ink = spread < kGreySpread ? Rgb{248, 250, 255} : color;
  pixel[0] = static_cast<std::uint8_t>(ink.r * newAlpha / 255);
  pixel[1] = static_cast<std::uint8_t>(ink.g * newAlpha / 255);
  pixel[2] = static_cast<std::uint8_t>(ink.b * newAlpha / 255);
  pixel[3] = static_cast<std::uint8_t>(newAlpha);
}

}  // namespace

std::optional<Image> makeTransparentMenuBarSnapshot(const Image& capture) {
  if (capture.pixelWidth <= 2 || capture.pixelHeight <= 2 || !hasWholePixels(capture)) {
    return std::nullopt;
  }
  const Background background = estimateBackground(capture);
  Image keyed = capture;
  for (std::size_t offset = 0; offset < keyed.rgba.size(); offset += 4) {
    keyPixel(&keyed.rgba[offset], background);
  }
  // A capture is taken at the display's 2x backing scale.
  keyed.pointWidth = keyed.pixelWidth / 2.0;
  keyed.pointHeight = keyed.pixelHeight / 2.0;
  return keyed;
}

std::optional<Image> captureLiveMenuBarWindowImage(WindowImages& images,
                                                   std::uint32_t windowNumber) {
  if (windowNumber == 0 || !images.isCaptureAvailable()) return std::nullopt;
  std::optional<Image> capture = images.createWindowImage(windowNumber);
  if (!capture) return std::nullopt;
  // Keying refuses only captures under 3 pixels or with a broken buffer, which are no picture
  // at all, so an un-keyed capture is never the better answer.
  return makeTransparentMenuBarSnapshot(*capture);
}

}  // namespace wrenfold

#include "capture/menu_bar_imaging.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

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

// Every pixel divides its three channels by its alpha. A division is slow, so each alpha has a
// reciprocal, 2^24 / alpha rounded up, with which a multiplication and a shift give exactly the
// truncated quotient of any product of two bytes.
constexpr int kReciprocalShift = 24;

constexpr std::array<std::uint64_t, 256> makeReciprocals() {
  std::array<std::uint64_t, 256> reciprocals{};
  for (std::uint64_t alpha = 1; alpha < 256; ++alpha) {
    reciprocals[alpha] = ((std::uint64_t{1} << kReciprocalShift) + alpha - 1) / alpha;
  }
  return reciprocals;
}

constexpr std::array<std::uint64_t, 256> kReciprocals = makeReciprocals();

Rgb unpremultiplied(const std::uint8_t* pixel) {
  const std::uint64_t reciprocal = kReciprocals[pixel[3]];
  const auto channel = [reciprocal](std::uint64_t value) {
    return static_cast<int>(
        std::min<std::uint64_t>(255, (value * 255 * reciprocal) >> kReciprocalShift));
  };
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
  const std::array<std::size_t, 4> corners = {0, static_cast<std::size_t>(w - 1),
                                              static_cast<std::size_t>((h - 1) * w),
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

// The alpha ramp over the squared distance from the background, which is a whole number: the
// square root and the floating point run once per distance instead of once per pixel. Every
// distance past the table's end keeps the pixel's alpha (255 stands for that).
std::vector<std::uint8_t> makeRampTable() {
  std::vector<std::uint8_t> ramp;
  for (int squared = 0;; ++squared) {
    const double alpha = (std::sqrt(static_cast<double>(squared)) - kBackgroundRadius) * kAlphaRamp;
    if (alpha >= 255.0) break;
    ramp.push_back(alpha < 0.0 ? 0 : static_cast<std::uint8_t>(alpha));
  }
  ramp.push_back(255);
  return ramp;
}

int keyedAlpha(const Background& background, Rgb color, int alpha) {
  static const std::vector<std::uint8_t> ramp = makeRampTable();
  if (background.alphaSum < kOpaqueCornersAlpha) return alpha;
  const int dr = color.r - background.color.r;
  const int dg = color.g - background.color.g;
  const int db = color.b - background.color.b;
  const auto squared = static_cast<std::size_t>(dr * dr + dg * dg + db * db);
  return std::min<int>(ramp[std::min(squared, ramp.size() - 1)], alpha);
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

// A capture holds few distinct colours, the menu bar's and the anti-aliased shades of a glyph's
// ink, so the keyed result is remembered per colour: a colour seen before costs one lookup.
class KeyedColours {
 public:
  explicit KeyedColours(const Background& background) : background_(background) {}

  std::uint32_t keyed(std::uint32_t pixel) {
    Entry& entry = entries_[(pixel * 0x9E3779B1u) >> (32 - kSlotBits)];
    if (!entry.filled || entry.pixel != pixel) {
      std::uint32_t result = pixel;
      keyPixel(reinterpret_cast<std::uint8_t*>(&result), background_);
      entry = {pixel, result, true};
    }
    return entry.result;
  }

 private:
  static constexpr int kSlotBits = 8;
  struct Entry {
    std::uint32_t pixel = 0;
    std::uint32_t result = 0;
    bool filled = false;
  };
  Background background_;
  std::array<Entry, std::size_t{1} << kSlotBits> entries_{};
};

// Two copies of a pixel side by side, for comparing and writing two pixels at once.
std::uint64_t doubled(std::uint32_t pixel) { return std::uint64_t{pixel} * 0x1'0000'0001ULL; }

// Most of a capture is runs of one colour: a pixel like its left neighbour keys like it, and
// four of them in a row are compared and written together.
void keyPixels(const std::uint8_t* from, const std::uint8_t* const end, std::uint8_t* to,
               KeyedColours& colours) {
  constexpr std::ptrdiff_t kFourPixels = 16;
  std::uint32_t runPixel = 0;
  std::uint32_t runKeyed = colours.keyed(runPixel);
  std::uint64_t runPair = doubled(runPixel);
  std::uint64_t keyedPair = doubled(runKeyed);
  while (from != end) {
    if (end - from >= kFourPixels) {
      std::uint64_t pairs[2];
      std::memcpy(pairs, from, sizeof pairs);
      if (pairs[0] == runPair && pairs[1] == runPair) {
        const std::uint64_t keyedPairs[2] = {keyedPair, keyedPair};
        std::memcpy(to, keyedPairs, sizeof keyedPairs);
        from += kFourPixels;
        to += kFourPixels;
        continue;
      }
    }
    std::uint32_t pixel;
    std::memcpy(&pixel, from, 4);
    if (pixel != runPixel) {
      runPixel = pixel;
      runKeyed = colours.keyed(pixel);
      runPair = doubled(runPixel);
      keyedPair = doubled(runKeyed);
    }
    std::memcpy(to, &runKeyed, 4);
    from += 4;
    to += 4;
  }
}

}  // namespace

std::optional<Image> makeTransparentMenuBarSnapshot(const Image& capture) {
  if (capture.pixelWidth <= 2 || capture.pixelHeight <= 2 || !hasWholePixels(capture)) {
    return std::nullopt;
  }
  // A capture is taken at the display's 2x backing scale.
  Image keyed{capture.pixelWidth, capture.pixelHeight, capture.pixelWidth / 2.0,
              capture.pixelHeight / 2.0, std::vector<std::uint8_t>(capture.rgba.size())};
  KeyedColours colours(estimateBackground(capture));
  keyPixels(capture.rgba.data(), capture.rgba.data() + capture.rgba.size(), keyed.rgba.data(),
            colours);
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

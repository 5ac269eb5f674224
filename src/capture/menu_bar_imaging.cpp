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

constexpr std::uint32_t kTransparentBlack = 0;

// A capture holds few distinct colours, the menu bar's and the anti-aliased shades of a glyph's
// ink, so the keyed result is remembered per colour: a colour seen before costs one lookup.
class KeyedColours {
 public:
  // Every slot starts out holding transparent black, which is right for the slot that colour
  // falls in (the first: its hash is 0) and never looked for in any other, so no slot needs a
  // mark of being filled.
  explicit KeyedColours(const Background& background) : background_(background) {
    entries_.fill({kTransparentBlack, keyedFresh(kTransparentBlack)});
  }

  std::uint32_t keyed(std::uint32_t pixel) {
    Entry& entry = entries_[slotOf(pixel)];
    if (entry.pixel != pixel) entry = {pixel, keyedFresh(pixel)};
    return entry.result;
  }

 private:
  static constexpr int kSlotBits = 8;
  struct Entry {
    std::uint32_t pixel;
    std::uint32_t result;
  };

  static std::size_t slotOf(std::uint32_t pixel) {
    return (pixel * 0x9E3779B1u) >> (32 - kSlotBits);
  }

  std::uint32_t keyedFresh(std::uint32_t pixel) const {
    keyPixel(reinterpret_cast<std::uint8_t*>(&pixel), background_);
    return pixel;
  }

  Background background_;
  std::array<Entry, std::size_t{1} << kSlotBits> entries_;
};

// Two copies of a pixel side by side, for comparing and writing two pixels at once.
std::uint64_t doubled(std::uint32_t pixel) { return std::uint64_t{pixel} * 0x1'0000'0001ULL; }

// Most of a capture is runs of one colour: a pixel like its left neighbour keys like it, so
// pixels go four at a time, and four that continue the run are compared and written together.
// Four that do not are each looked up, without a branch between them for the processor to
// mispredict at every edge of a glyph.
void keyPixels(const std::uint8_t* from, const std::uint8_t* const end, std::uint8_t* to,
               KeyedColours& colours) {
  constexpr std::ptrdiff_t kFourPixels = 16;
  std::uint64_t runPair = doubled(kTransparentBlack);
  std::uint64_t keyedPair = doubled(colours.keyed(kTransparentBlack));
  for (; end - from >= kFourPixels; from += kFourPixels, to += kFourPixels) {
    std::uint64_t pairs[2];
    std::memcpy(pairs, from, sizeof pairs);
    std::uint64_t keyedPairs[2] = {keyedPair, keyedPair};
    if (pairs[0] != runPair || pairs[1] != runPair) {
      std::uint32_t pixels[4];
      std::memcpy(pixels, pairs, sizeof pixels);
      std::uint32_t keyed[4];
      for (int i = 0; i < 4; ++i) keyed[i] = colours.keyed(pixels[i]);
      std::memcpy(keyedPairs, keyed, sizeof keyed);
      runPair = doubled(pixels[3]);
      keyedPair = doubled(keyed[3]);
    }
    std::memcpy(to, keyedPairs, sizeof keyedPairs);
  }
  for (; from != end; from += 4, to += 4) {
    std::uint32_t pixel;
    std::memcpy(&pixel, from, 4);
    const std::uint32_t keyed = colours.keyed(pixel);
    std::memcpy(to, &keyed, 4);
  }
}

// Rows repeat even more than pixels do: a glyph's strokes are drawn a point, two pixel rows,
// high, and the rows above and below the glyphs are the bar alone. A row like the last row keyed
// pixel by pixel keys like it, so its keyed pixels are the row above's. That fresh row's own
// pixels are kept aside, since `to` may be the capture's own buffer.
void keyRows(const Image& capture, std::uint8_t* to, KeyedColours& colours) {
  const std::size_t rowBytes = static_cast<std::size_t>(capture.pixelWidth) * 4;
  std::vector<std::uint8_t> lastFreshRow(rowBytes);
  const std::uint8_t* from = capture.rgba.data();
  for (int y = 0; y < capture.pixelHeight; ++y, from += rowBytes, to += rowBytes) {
    if (y > 0 && std::memcmp(from, lastFreshRow.data(), rowBytes) == 0) {
      std::memcpy(to, to - rowBytes, rowBytes);
      continue;
    }
    std::memcpy(lastFreshRow.data(), from, rowBytes);
    keyPixels(lastFreshRow.data(), lastFreshRow.data() + rowBytes, to, colours);
  }
}

bool isKeyable(const Image& capture) {
  return capture.pixelWidth > 2 && capture.pixelHeight > 2 && hasWholePixels(capture);
}

// Writes the keyed pixels of `capture` into `keyed`, which may be the capture itself, and gives
// the picture its size in points: a capture is taken at the display's 2x backing scale.
void keyInto(const Image& capture, Image& keyed) {
  KeyedColours colours(estimateBackground(capture));
  keyRows(capture, keyed.rgba.data(), colours);
  keyed.pointWidth = capture.pixelWidth / 2.0;
  keyed.pointHeight = capture.pixelHeight / 2.0;
}

}  // namespace

std::optional<Image> makeTransparentMenuBarSnapshot(const Image& capture) {
  if (!isKeyable(capture)) return std::nullopt;
  Image keyed{capture.pixelWidth, capture.pixelHeight, 0, 0,
              std::vector<std::uint8_t>(capture.rgba.size())};
  keyInto(capture, keyed);
  return keyed;
}

std::optional<Image> captureLiveMenuBarWindowImage(WindowImages& images,
                                                   std::uint32_t windowNumber) {
  if (windowNumber == 0 || !images.isCaptureAvailable()) return std::nullopt;
  std::optional<Image> capture = images.createWindowImage(windowNumber);
  // Keying refuses only captures under 3 pixels or with a broken buffer, which are no picture
  // at all, so an un-keyed capture is never the better answer.
  if (!capture || !isKeyable(*capture)) return std::nullopt;
  // The capture is ours alone, so it is keyed where it lies rather than into a second buffer.
  keyInto(*capture, *capture);
  return capture;
}

}  // namespace wrenfold

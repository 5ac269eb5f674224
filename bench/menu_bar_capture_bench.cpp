#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "capture/menu_bar_imaging.h"
#include "capture/symbol_inference.h"

namespace {

using wrenfold::Image;

// A 2x capture of the menu bar, 37 points high: its grey, with a dark glyph every 30 points whose
// edges fade into the grey and a coloured dot on each, so every branch of the keying runs.
constexpr int kPixelHeight = 74;
constexpr int kItemPitch = 60;
constexpr int kFullWidthPoints = 1512;
constexpr int kItemPoints = 60;

std::uint8_t mix(int from, int to, int step) {
  return static_cast<std::uint8_t>(from + (to - from) * step / 4);
}

Image makeCapture(int points) {
  const int width = points * 2;
  Image image{width, kPixelHeight, static_cast<double>(points), kPixelHeight / 2.0, {}};
  image.rgba.reserve(static_cast<std::size_t>(width) * kPixelHeight * 4);
  for (int y = 0; y < kPixelHeight; ++y) {
    for (int x = 0; x < width; ++x) {
      const int inItem = x % kItemPitch;
      const int edge = std::min({inItem - 12, 48 - inItem, y - 20, 54 - y, 4});
      const int ink = std::max(edge, 0);  // 0 outside the glyph, 4 well inside it
      const bool dot = ink == 4 && inItem > 38 && y > 44;
      const std::uint8_t r = dot ? 210 : mix(236, 30, ink);
      const std::uint8_t gb = dot ? 40 : mix(236, 30, ink);
      image.rgba.insert(image.rgba.end(), {r, gb, gb, 255});
    }
  }
  return image;
}

void keyACapture(benchmark::State& state) {
  const Image capture = makeCapture(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(wrenfold::makeTransparentMenuBarSnapshot(capture));
  }
  state.SetItemsProcessed(state.iterations() * capture.pixelWidth * capture.pixelHeight);
}
BENCHMARK(keyACapture)->ArgName("points")->Arg(kItemPoints)->Arg(kFullWidthPoints);

// The baseline: copying the same picture without looking at a pixel.
void copyACapture(benchmark::State& state) {
  const Image capture = makeCapture(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Image copy = capture;
    benchmark::DoNotOptimize(copy);
  }
  state.SetItemsProcessed(state.iterations() * capture.pixelWidth * capture.pixelHeight);
}
BENCHMARK(copyACapture)->ArgName("points")->Arg(kItemPoints)->Arg(kFullWidthPoints);

// The worst case for the tables: an item no row recognises is tested against every row.
void inferSymbolsForAFullMenuBar(benchmark::State& state) {
  std::vector<std::string> names;
  for (int index = 0; index < 30; ++index) {
    names.push_back("Helper " + std::to_string(index));
  }
  for (auto _ : state) {
    for (const std::string& name : names) {
      benchmark::DoNotOptimize(wrenfold::inferSymbolAndShortText(
          name, "com.example.helper", "Item-0", "status bar item", 24.0, "Sat Dec 12 1:47 PM"));
    }
  }
}
BENCHMARK(inferSymbolsForAFullMenuBar);

}  // namespace

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "capture/menu_bar_imaging.h"
#include "capture/symbol_inference.h"

namespace {

using wrenfold::Image;

// A full menu bar: thirty items, each a 32-point window 37 points high captured at 2x.
constexpr int kItemCount = 30;
constexpr int kPixelWidth = 64;
constexpr int kPixelHeight = 74;

// The menu bar's grey with a dark glyph and a coloured dot, so every branch of the keying runs.
Image makeCapture() {
  Image image{kPixelWidth, kPixelHeight, kPixelWidth / 2.0, kPixelHeight / 2.0, {}};
  for (int y = 0; y < kPixelHeight; ++y) {
    for (int x = 0; x < kPixelWidth; ++x) {
      const bool glyph = x > 16 && x < 48 && y > 20 && y < 54;
      const bool dot = glyph && x > 40 && y > 46;
      const std::uint8_t r = dot ? 210 : glyph ? 30 : 236;
      const std::uint8_t gb = dot ? 40 : glyph ? 30 : 236;
      image.rgba.insert(image.rgba.end(), {r, gb, gb, 255});
    }
  }
  return image;
}

void keyAFullMenuBarOfCaptures(benchmark::State& state) {
  const std::vector<Image> captures(kItemCount, makeCapture());
  for (auto _ : state) {
    for (const Image& capture : captures) {
      benchmark::DoNotOptimize(wrenfold::makeTransparentMenuBarSnapshot(capture));
    }
  }
}
BENCHMARK(keyAFullMenuBarOfCaptures);

// The baseline: copying the same pictures without looking at a pixel.
void copyAFullMenuBarOfCaptures(benchmark::State& state) {
  const std::vector<Image> captures(kItemCount, makeCapture());
  for (auto _ : state) {
    for (const Image& capture : captures) {
      Image copy = capture;
      benchmark::DoNotOptimize(copy);
    }
  }
}
BENCHMARK(copyAFullMenuBarOfCaptures);

// The worst case for the tables: an item no row recognises is tested against every row.
void inferSymbolsForAFullMenuBar(benchmark::State& state) {
  std::vector<std::string> names;
  for (int index = 0; index < kItemCount; ++index) {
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

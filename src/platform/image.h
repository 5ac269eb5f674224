#pragma once

#include <cstdint>
#include <vector>

namespace wrenfold {

// A bitmap in RGBA8 with premultiplied alpha, rows top to bottom, plus the size in points it
// stands for (a 2x capture of a 30-point item is 60 pixels wide and 30 points wide): what a
// CGImage drawn into a kCGImageAlphaPremultipliedLast bitmap context gives, 4 bytes a pixel
// and no row padding.
struct Image {
  int pixelWidth = 0;
  int pixelHeight = 0;
  double pointWidth = 0;
  double pointHeight = 0;
  std::vector<std::uint8_t> rgba;

  bool isEmpty() const { return pixelWidth <= 0 || pixelHeight <= 0; }
  friend bool operator==(const Image&, const Image&) = default;
};

}  // namespace wrenfold

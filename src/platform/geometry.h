#pragma once

namespace wrenfold {

// Global screen points, origin at the top-left of the main display, y growing downward:
// the convention of the window list and of synthetic events. AppKit's frames, whose origin is the
// main display's bottom-left, are flipped against that display's height.
struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  double width = 0;
  double height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double minX() const { return x; }
  double maxX() const { return x + width; }
  double midX() const { return x + width / 2; }
  double minY() const { return y; }
  double maxY() const { return y + height; }
  double midY() const { return y + height / 2; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace wrenfold

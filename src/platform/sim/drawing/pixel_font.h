#pragma once

#include <string>

#include "platform/sim/drawing/pixel_canvas.h"

namespace wrenfold::sim {

// A bitmap font, 7 rows high and mostly 5 columns wide, for the short texts menu bar items show:
// capital letters (small ones are drawn as capitals), digits and common punctuation; anything
// else is drawn as a box. Each glyph pixel is `scale` canvas pixels square, and glyphs stand one
// glyph pixel apart.
inline constexpr int kGlyphRows = 7;

// Width in canvas pixels of `text` (UTF-8) at `scale`.
int pixelTextWidth(const std::string& text, int scale);

// Draws `text` (UTF-8) with its top-left corner at (left, top).
void drawPixelText(PixelCanvas& canvas, const std::string& text, int left, int top, int scale,
                   Rgba ink, double opacity);

}  // namespace wrenfold::sim

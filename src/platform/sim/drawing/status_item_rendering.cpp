#include "platform/sim/drawing/status_item_rendering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/sim/date_pattern.h"
#include "platform/sim/drawing/pixel_canvas.h"
#include "platform/sim/drawing/pixel_font.h"
#include "platform/sim/drawing/symbol_shapes.h"
#include "platform/sim/window_server/menu_bar_layout.h"

namespace wrenfold::sim {
namespace {

// The side of a symbol, in pixels: 16 points, as menu bar icons are drawn.
constexpr int kSymbolSide = 32;
// Text is at most three pixels per glyph pixel: 21 pixels high, near the menu bar font's.
constexpr int kLargestTextScale = 3;
constexpr int kGap = 4;
constexpr char kClockSymbol[] = "clock";
// The clock shows the longest of its texts that fits at this scale at least.
constexpr int kReadableTextScale = 2;

int textScaleToFit(const std::string& text, int width) {
  for (int scale = kLargestTextScale; scale > 1; --scale) {
    if (pixelTextWidth(text, scale) <= width) {
      return scale;
    }
  }
  return 1;
}

// The clock's formats, longest first: "Sat Dec 12 2:00 PM", "Sat 2:00 PM", "2:00 PM".
constexpr std::array<const char*, 3> kClockPatterns = {"E MMM d h:mm a", "E h:mm a", "h:mm a"};

std::string clockText(std::int64_t localTime, int width) {
  std::string text;
  for (const char* pattern : kClockPatterns) {
    text = formatDatePattern(localTime, pattern);
    if (pixelTextWidth(text, kReadableTextScale) <= width) {
      break;
    }
  }
  return text;
}

int symbolSideIn(const PixelCanvas& canvas) {
  return std::min(kSymbolSide, canvas.height() - 2 * kGap);
}

// Draws a symbol, a text or both side by side, centred in the canvas.
void drawLook(PixelCanvas& canvas, const std::optional<Shape>& symbol, const std::string& text,
              Rgba ink, double opacity) {
  const int symbolSide = symbolSideIn(canvas);
  const int symbolWidth = symbol ? symbolSide : 0;
  const int gap = symbol && !text.empty() ? kGap : 0;
  const int scale = textScaleToFit(text, canvas.width() - symbolWidth - gap - 2 * kGap);
  const int textWidth = pixelTextWidth(text, scale);
  const int left = (canvas.width() - symbolWidth - gap - textWidth) / 2;
  if (symbol) {
    canvas.fillShape(left, (canvas.height() - symbolSide) / 2, symbolSide, *symbol, ink, opacity);
  }
  if (!text.empty()) {
    const int textTop = (canvas.height() - kGlyphRows * scale) / 2;
    drawPixelText(canvas, text, left + symbolWidth + gap, textTop, scale, ink, opacity);
  }
}

// The button image at its own size in points, shrunk to fit the item if need be.
void drawButtonImage(PixelCanvas& canvas, const Image& image, double opacity) {
  const double width = image.pointWidth > 0 ? image.pointWidth * kBackingScale : image.pixelWidth;
  const double height =
      image.pointHeight > 0 ? image.pointHeight * kBackingScale : image.pixelHeight;
  const double fit = std::min({1.0, canvas.width() / width, canvas.height() / height});
  const int drawnWidth = static_cast<int>(std::lround(width * fit));
  const int drawnHeight = static_cast<int>(std::lround(height * fit));
  canvas.drawImage(image, (canvas.width() - drawnWidth) / 2, (canvas.height() - drawnHeight) / 2,
                   drawnWidth, drawnHeight, opacity);
}

void drawProgramButton(PixelCanvas& canvas, const SimStatusItem& item) {
  if (item.buttonAlpha <= 0) {
    return;
  }
  if (item.buttonImage && !item.buttonImage->isEmpty()) {
    drawButtonImage(canvas, *item.buttonImage, item.buttonAlpha);
    return;
  }
  drawLook(canvas, std::nullopt, item.buttonTitle, item.spec.look.ink, item.buttonAlpha);
}

void drawItemLook(PixelCanvas& canvas, const ItemLook& look, std::int64_t localTime) {
  if (look.symbol == kClockSymbol) {
    drawLook(canvas, std::nullopt, clockText(localTime, canvas.width() - 2 * kGap), look.ink, 1);
    return;
  }
  const auto known = look.symbol.empty() ? std::nullopt : symbolShape(look.symbol);
  std::optional<Shape> symbol = known;
  if (!known && !look.symbol.empty()) {
    symbol = fallbackSymbolShape();
  }
  std::string text = look.text;
  // Where both do not fit readably, a recognisable symbol wins over the text, and the text
  // over a symbol that would only be the fallback square.
  const int roomBeside = canvas.width() - symbolSideIn(canvas) - 3 * kGap;
  if (symbol && pixelTextWidth(text, kReadableTextScale) > roomBeside) {
    if (known) {
      text.clear();
    } else {
      symbol.reset();
    }
  }
  drawLook(canvas, symbol, text, look.ink, 1);
}

}  // namespace

bool showsTime(const SimStatusItem& item) {
  return !item.createdByProgram && item.spec.look.symbol == kClockSymbol;
}

Image renderStatusItem(const SimStatusItem& item, const ScreenState& screen,
                       std::int64_t localTime) {
  const double pointWidth = statusItemWidth(item);
  const double pointHeight = screen.menuBarHeight;
  PixelCanvas canvas(static_cast<int>(std::lround(pointWidth * kBackingScale)),
                     static_cast<int>(std::lround(pointHeight * kBackingScale)),
                     screen.menuBarColor);
  if (item.createdByProgram) {
    drawProgramButton(canvas, item);
  } else {
    drawItemLook(canvas, item.spec.look, localTime);
  }
  return std::move(canvas).takeImage(pointWidth, pointHeight);
}

}  // namespace wrenfold::sim

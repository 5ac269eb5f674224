#include "platform/sim/drawing/status_item_rendering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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

// A symbol as drawn at a size: the fallback square for a name no shape is known by. Every item
// showing the symbol at that size shares it, through every capture and every repaint.
std::shared_ptr<const Coverage> symbolCoverage(const std::string& name, int side) {
  // Names come from the scenario; a bar shows a few dozen of them at one or two sizes.
  constexpr std::size_t kSymbolsKept = 256;
  static std::mutex mutex;
  static std::map<std::pair<std::string, int>, std::shared_ptr<const Coverage>> drawn;
  std::lock_guard lock(mutex);
  const std::pair key{name, side};
  if (const auto found = drawn.find(key); found != drawn.end()) return found->second;
  if (drawn.size() >= kSymbolsKept) drawn.clear();
  const std::optional<Shape> known = symbolShape(name);
  auto coverage =
      std::make_shared<const Coverage>(coverageOf(known ? *known : fallbackSymbolShape(), side));
  drawn.emplace(key, coverage);
  return coverage;
}

// Draws a symbol, a text or both side by side, centred in the canvas.
void drawLook(PixelCanvas& canvas, const std::optional<std::string>& symbol,
              const std::string& text, Rgba ink, double opacity) {
  const int symbolSide = symbolSideIn(canvas);
  const int symbolWidth = symbol ? symbolSide : 0;
  const int gap = symbol && !text.empty() ? kGap : 0;
  const int scale = textScaleToFit(text, canvas.width() - symbolWidth - gap - 2 * kGap);
  const int textWidth = pixelTextWidth(text, scale);
  const int left = (canvas.width() - symbolWidth - gap - textWidth) / 2;
  if (symbol) {
    canvas.fillCoverage(left, (canvas.height() - symbolSide) / 2,
                        *symbolCoverage(*symbol, symbolSide), ink, opacity);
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
  const bool known = !look.symbol.empty() && symbolShape(look.symbol);
  std::optional<std::string> symbol;
  if (!look.symbol.empty()) symbol = look.symbol;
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

FaceInputs faceInputs(const SimStatusItem& item, const ScreenState& screen,
                      std::int64_t localTime) {
  FaceInputs inputs{item, screen, showsTime(item) ? localTime / 60 : 0};
  inputs.item.x = 0;
  inputs.item.y = 0;
  inputs.item.onScreen = true;
  return inputs;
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

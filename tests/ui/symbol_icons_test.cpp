#include "ui/symbol_icons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string_view>

namespace wrenfold {
namespace {

// Every symbol that items and controls name: inferred for items, given to addable candidates,
// drawn by glyphs, and shown on the studio's buttons.
constexpr std::string_view kNamedSymbols[] = {
    // Inferred for items.
    "ear", "display.2", "exclamationmark.circle", "hammer.fill", "waveform.circle.fill",
    "pianokeys", "pencil.and.outline", "arrow.up.circle.dotted", "cone.fill", "envelope.badge.fill",
    "character.square.fill", "arrow.triangle.branch", "icloud.fill", "printer.fill", "lock.circle",
    "lock.shield.fill", "suit.diamond.fill", "command.square.fill",
    "externaldrive.fill.badge.icloud", "magnifyingglass", "shield.lefthalf.filled",
    "dial.medium.fill", "cpu.fill", "menubar.rectangle",
    // Control Center modules.
    "clock", "switch.2", "battery.100.bolt", "wifi", "speaker.wave.2.fill",
    "dot.radiowaves.left.and.right", "rectangle.on.rectangle", "sun.max.fill", "moon.fill",
    "shazam.logo.fill", "play.circle", "dot.radiowaves.right", "person.crop.circle",
    // Addable candidates.
    "wrench.and.screwdriver.fill", "recordingtape", "repeat.circle.fill",
    "squares.leading.rectangle", "clock.arrow.circlepath",
    // Glyphs, the strip and the floating bar.
    "display", "battery.100", "arrow.left.and.right", "xmark.circle.fill",
    // The studio's controls.
    "hand.raised", "plus", "hourglass", "wand.and.stars", "eye.slash", "trash", "star", "star.fill",
    "line.3.horizontal", "lock.fill", "arrow.up", "arrow.down", "pin.fill", "ellipsis.circle"};

// The share of the pixmap's pixels that the symbol covers.
double coverage(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage();
  int covered = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) covered += qAlpha(image.pixel(x, y)) > 0;
  }
  return double(covered) / (image.width() * image.height());
}

TEST(SymbolIconsTest, EveryNamedSymbolHasAPictureThatDraws) {
  for (std::string_view name : kNamedSymbols) {
    SCOPED_TRACE(std::string(name));
    EXPECT_TRUE(hasSymbol(name));
    const QPixmap pixmap = symbolPixmap(name, 13, Qt::white, 2.0);
    EXPECT_GT(coverage(pixmap), 0.05);
  }
}

TEST(SymbolIconsTest, AnUnknownNameDrawsTheFallback) {
  EXPECT_FALSE(hasSymbol("no.such.symbol"));
  EXPECT_FALSE(hasSymbol(""));
  const QImage unknown = symbolPixmap("no.such.symbol", 13, Qt::white, 1.0).toImage();
  const QImage other = symbolPixmap("another.unknown", 13, Qt::white, 1.0).toImage();
  EXPECT_GT(coverage(QPixmap::fromImage(unknown)), 0.05);
  EXPECT_EQ(unknown, other);
  EXPECT_NE(unknown, symbolPixmap("wifi", 13, Qt::white, 1.0).toImage());
}

TEST(SymbolIconsTest, PixmapsHaveThePointSizeAtTheirDensityAndTheColourAskedFor) {
  const QPixmap crisp = symbolPixmap("star.fill", 10, QColor(255, 0, 0), 2.0);
  EXPECT_EQ(crisp.devicePixelRatio(), 2.0);
  EXPECT_EQ(crisp.width(), 24);  // 10 points of text take a 12-point box, 24 pixels at 2x
  EXPECT_EQ(crisp.deviceIndependentSize(), QSizeF(12, 12));
  const QImage image = crisp.toImage();
  const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
  EXPECT_EQ(centre, QColor(255, 0, 0));
}

TEST(SymbolIconsTest, IconsRenderAtTheDensityAskedForAndDimWhenDisabled) {
  const QIcon icon = symbolIcon("trash", Qt::white);
  const QPixmap normal = icon.pixmap(QSize(16, 16), 2.0);
  EXPECT_EQ(normal.size(), QSize(32, 32));
  EXPECT_GT(coverage(normal), 0.05);
  const QImage enabled = normal.toImage();
  const QImage disabled = icon.pixmap(QSize(16, 16), 2.0, QIcon::Disabled).toImage();
  int strongest = 0;
  int strongestDisabled = 0;
  for (int y = 0; y < enabled.height(); ++y) {
    for (int x = 0; x < enabled.width(); ++x) {
      strongest = std::max(strongest, qAlpha(enabled.pixel(x, y)));
      strongestDisabled = std::max(strongestDisabled, qAlpha(disabled.pixel(x, y)));
    }
  }
  EXPECT_EQ(strongest, 255);
  EXPECT_LT(strongestDisabled, 128);
}

}  // namespace
}  // namespace wrenfold

#include "ui/symbol_icons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace wrenfold {

namespace {

struct SymbolPicture {
  std::string_view name;
  std::string_view file;  // in resources/symbols, without ".svg"
};

// Sorted by name for the binary search. Names ending in ".fill" take the filled weight; the
// rest the bold one, whose strokes hold up at menu bar sizes where the regular weight blurs.
constexpr auto kSymbolPictures = std::to_array<SymbolPicture>({
    {"app.badge", "app-window-bold"},
    {"arrow.clockwise", "arrow-clockwise-bold"},
    {"arrow.down", "arrow-down-bold"},
    {"arrow.down.circle", "arrow-circle-down-bold"},
    {"arrow.left", "arrow-left-bold"},
    {"arrow.left.and.right", "arrows-left-right-bold"},
    {"arrow.right", "arrow-right-bold"},
    {"arrow.triangle.branch", "git-branch-bold"},
    {"arrow.up", "arrow-up-bold"},
    {"arrow.up.circle.dotted", "arrow-circle-up-bold"},
    {"arrow.uturn.backward", "arrow-u-up-left-bold"},
    {"battery.100", "battery-full-bold"},
    {"battery.100.bolt", "battery-charging-bold"},
    {"bluetooth", "bluetooth-bold"},
    {"bolt.fill", "lightning-fill"},
    {"character.square.fill", "square-bold"},
    {"checkmark", "check-bold"},
    {"checkmark.circle.fill", "check-circle-fill"},
    {"chevron.down", "caret-down-bold"},
    {"chevron.left", "caret-left-bold"},
    {"chevron.right", "caret-right-bold"},
    {"chevron.up", "caret-up-bold"},
    {"clock", "clock-bold"},
    {"clock.arrow.circlepath", "clock-counter-clockwise-bold"},
    {"command.square.fill", "command-bold"},
    {"cone.fill", "traffic-cone-fill"},
    {"cpu.fill", "cpu-fill"},
    {"dial.medium.fill", "gauge-fill"},
    {"display", "monitor-bold"},
    {"display.2", "monitor-bold"},
    {"dot.radiowaves.left.and.right", "broadcast-bold"},
    {"dot.radiowaves.right", "rss-simple-bold"},
    {"ear", "ear-bold"},
    {"ellipsis.circle", "dots-three-circle-bold"},
    {"envelope.badge.fill", "envelope-simple-fill"},
    {"exclamationmark.circle", "warning-circle-bold"},
    {"exclamationmark.triangle.fill", "warning-fill"},
    {"externaldrive.fill.badge.icloud", "hard-drive-fill"},
    {"eye", "eye-bold"},
    {"eye.slash", "eye-slash-bold"},
    {"folder", "folder-bold"},
    {"gearshape", "gear-bold"},
    {"hammer.fill", "hammer-fill"},
    {"hand.raised", "hand-palm-bold"},
    {"hand.raised.fill", "hand-palm-fill"},
    {"hourglass", "hourglass-bold"},
    {"icloud.fill", "cloud-fill"},
    {"info.circle", "info-bold"},
    {"keyboard", "keyboard-bold"},
    {"line.3.horizontal", "list-bold"},
    {"line.3.horizontal.decrease", "funnel-bold"},
    {"lock", "lock-bold"},
    {"lock.circle", "lock-key-bold"},
    {"lock.fill", "lock-fill"},
    {"lock.open", "lock-open-bold"},
    {"lock.shield.fill", "shield-check-fill"},
    {"macwindow", "app-window-bold"},
    {"magnifyingglass", "magnifying-glass-bold"},
    {"menubar.rectangle", "app-window-bold"},
    {"minus", "minus-bold"},
    {"minus.circle", "minus-circle-bold"},
    {"moon.fill", "moon-fill"},
    {"pencil.and.outline", "pencil-line-bold"},
    {"person.crop.circle", "user-circle-bold"},
    {"pianokeys", "piano-keys-bold"},
    {"pin", "push-pin-bold"},
    {"pin.fill", "push-pin-fill"},
    {"play.circle", "play-circle-bold"},
    {"plus", "plus-bold"},
    {"plus.circle", "plus-circle-bold"},
    {"power", "power-bold"},
    {"printer.fill", "printer-fill"},
    {"questionmark.circle", "question-bold"},
    {"recordingtape", "cassette-tape-bold"},
    {"rectangle.on.rectangle", "copy-simple-bold"},
    {"rectangle.portrait.and.arrow.right", "sign-out-bold"},
    {"repeat.circle.fill", "repeat-fill"},
    {"shazam.logo.fill", "music-notes-fill"},
    {"shield.lefthalf.filled", "shield-chevron-fill"},
    {"slider.horizontal.3", "sliders-horizontal-bold"},
    {"sparkles", "sparkle-bold"},
    {"speaker.wave.2.fill", "speaker-high-fill"},
    {"square.and.arrow.down", "download-simple-bold"},
    {"squares.leading.rectangle", "sidebar-simple-bold"},
    {"star", "star-bold"},
    {"star.fill", "star-fill"},
    {"suit.diamond.fill", "diamond-fill"},
    {"sun.max.fill", "sun-fill"},
    {"switch.2", "toggle-left-bold"},
    {"trash", "trash-bold"},
    {"trash.fill", "trash-fill"},
    {"wand.and.stars", "magic-wand-bold"},
    {"waveform.circle.fill", "waveform-fill"},
    {"wifi", "wifi-high-bold"},
    {"wrench.and.screwdriver.fill", "wrench-fill"},
    {"xmark", "x-bold"},
    {"xmark.circle.fill", "x-circle-fill"},
});
static_assert(std::ranges::is_sorted(kSymbolPictures, {}, &SymbolPicture::name));

constexpr std::string_view kFallbackFile = "rectangle-dashed-bold";

// SF-style symbols set beside text overhang the text's size a little.
constexpr double kBoxPerPointSize = 1.2;

const SymbolPicture* findPicture(std::string_view name) {
  auto found = std::ranges::lower_bound(kSymbolPictures, name, {}, &SymbolPicture::name);
  if (found == kSymbolPictures.end() || found->name != name) return nullptr;
  return &*found;
}

std::string_view fileFor(std::string_view name) {
  const SymbolPicture* picture = findPicture(name);
  return picture ? picture->file : kFallbackFile;
}

QString resourcePath(std::string_view file) {
  return QStringLiteral(":/symbols/") + QString::fromUtf8(file.data(), qsizetype(file.size())) +
         QStringLiteral(".svg");
}

// The picture filling a square of `edge` pixels, tinted: the files are one shape in one colour,
// so painting the colour over what they cover recolours them whatever colour they name.
QImage renderTinted(std::string_view file, int edge, const QColor& color) {
  QImage image(edge, edge, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QSvgRenderer renderer(resourcePath(file));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, edge, edge));
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(image.rect(), color);
  return image;
}

QPixmap cachedTinted(std::string_view file, int edge, const QColor& color) {
  const QString key = QStringLiteral("wrenfold-symbol:%1:%2:%3")
                          .arg(QString::fromUtf8(file.data(), qsizetype(file.size())))
                          .arg(edge)
                          .arg(color.rgba(), 8, 16);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  pixmap = QPixmap::fromImage(renderTinted(file, edge, color));
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

QColor paletteTextColor() {
  return QGuiApplication::palette().color(QPalette::Active, QPalette::ButtonText);
}

class SymbolIconEngine : public QIconEngine {
 public:
  SymbolIconEngine(std::string name, QColor color) : name_(std::move(name)), color_(color) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const double edge = std::min(rect.width(), rect.height());
    paintSymbol(*painter, name_, rect, edge / kBoxPerPointSize, colorFor(mode));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  // The size asked for is in device pixels; the icon sets the density on what it hands out.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    const int edge = std::min(size.width(), size.height());
    if (edge <= 0) return {};
    QPixmap square = cachedTinted(fileFor(name_), edge, colorFor(mode));
    if (size.width() == size.height()) {
      square.setDevicePixelRatio(scale);
      return square;
    }
    QPixmap framed(size);
    framed.fill(Qt::transparent);
    QPainter painter(&framed);
    painter.drawPixmap((size.width() - edge) / 2, (size.height() - edge) / 2, square);
    painter.end();
    framed.setDevicePixelRatio(scale);
    return framed;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QIconEngine* clone() const override { return new SymbolIconEngine(name_, color_); }
  QString key() const override { return QStringLiteral("wrenfold-symbol"); }
  QString iconName() override { return QString::fromStdString(name_); }
  bool isNull() override { return false; }

 private:
  QColor colorFor(QIcon::Mode mode) const {
    QColor color = color_.isValid() ? color_ : paletteTextColor();
    if (mode == QIcon::Disabled) color.setAlphaF(color.alphaF() * 0.4f);
    return color;
  }

  std::string name_;
  QColor color_;
};

}  // namespace

bool hasSymbol(std::string_view name) { return findPicture(name) != nullptr; }

double symbolBoxSize(double pointSize) { return pointSize * kBoxPerPointSize; }

QPixmap symbolPixmap(std::string_view name, double pointSize, const QColor& color,
                     qreal devicePixelRatio) {
  const int edge = std::max(1, int(std::ceil(symbolBoxSize(pointSize) * devicePixelRatio)));
  QPixmap pixmap = cachedTinted(fileFor(name), edge, color);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return pixmap;
}

void paintSymbol(QPainter& painter, std::string_view name, const QRectF& bounds, double pointSize,
                 const QColor& color) {
  // Scaled painters (a lifted cell) get a denser pixmap, so the symbol stays sharp.
  const qreal transformScale = std::max(std::abs(painter.worldTransform().m11()), 1.0);
  const qreal density = painter.device()->devicePixelRatioF() * transformScale;
  const QPixmap pixmap = symbolPixmap(name, pointSize, color, density);
  const double box = symbolBoxSize(pointSize);
  const QRectF target(bounds.center().x() - box / 2, bounds.center().y() - box / 2, box, box);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
  painter.restore();
}

QIcon symbolIcon(std::string_view name, const QColor& color) {
  return QIcon(new SymbolIconEngine(std::string(name), color));
}

}  // namespace wrenfold

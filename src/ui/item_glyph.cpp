#include "ui/item_glyph.h"

#include <QPainter>
#include <QPixmapCache>

#include "capture/text_clues.h"
#include "capture/wrenfold_menu_bar_image.h"
#include "ui/image_pixmap.h"
#include "ui/point_font.h"
#include "ui/symbol_icons.h"

namespace wrenfold {

namespace {

constexpr char kMeterSample[] = "16! CPU \u00B7 Mem";
constexpr char kClockSample[] = "Sun Oct 25  8:55 AM";
constexpr char kUserSwitcherName[] = "Ilsen Varrow";
// Badge texts this short fit on a symbol; longer ones would hide it.
constexpr std::size_t kMaximumBadgeCharacters = 4;

bool contains(const std::string& text, std::string_view needle) {
  return text.find(needle) != std::string::npos;
}

std::size_t characterCount(const std::string& utf8) {
  std::size_t count = 0;
  for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;
  return count;
}

// Each double space becomes one, scanning left to right as a plain replacement does.
std::string singleSpaced(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    result.push_back(text[i]);
    if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') ++i;
  }
  return result;
}

GlyphContent symbolOf(std::string symbol, double pointSize) {
  return {GlyphContent::Kind::symbol, std::move(symbol), pointSize, "", 0};
}

bool isMeter(const MenuBarItemFields& item, const ItemTexts& texts, double slotW) {
  return contains(texts.bundle, "com.emberline.kempt") || texts.app == "kempt" ||
         item.id == "org.hammerspoon.Hammerspoon::quiver" ||
         (contains(texts.app, "hammerspoon") && slotW > 65);
}

GlyphContent plainSymbolContent(const MenuBarItemFields& item) {
  GlyphContent content = symbolOf(item.fallbackSymbol, 13);
  const std::size_t badge = characterCount(item.shortBadgeText);
  if (badge > 0 && badge <= kMaximumBadgeCharacters) {
    content.text = item.shortBadgeText;
    content.textPointSize = 10.5;
  }
  return content;
}

// The program's own icon is a template, black ink whose alpha is the shape; drawn white here.
QPixmap ownIconPixmap() {
  static const QString key = QStringLiteral("wrenfold-own-menu-bar-icon");
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  pixmap = pixmapFromImage(*cachedWrenfoldMenuBarImage());
  QPainter painter(&pixmap);
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(QRectF(QPointF(), pixmap.deviceIndependentSize()), Qt::white);
  painter.end();
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

void drawText(QPainter& painter, const QRectF& bounds, const std::string& text, double size,
              QFont::Weight weight, Qt::Alignment alignment) {
  painter.setFont(pointFont(*painter.device(), size, weight));
  const QString elided = painter.fontMetrics().elidedText(QString::fromStdString(text),
                                                          Qt::ElideRight, int(bounds.width()));
  painter.drawText(bounds, alignment, elided);
}

void paintMeter(QPainter& painter, const QRectF& bounds, const GlyphContent& content) {
  const double symbolBox = symbolBoxSize(content.symbolPointSize);
  constexpr double kGap = 3;
  painter.setFont(pointFont(*painter.device(), content.textPointSize, QFont::Normal));
  const double textWidth =
      painter.fontMetrics().horizontalAdvance(QString::fromStdString(content.text));
  const double total = std::min(symbolBox + kGap + textWidth, bounds.width());
  const double left = bounds.center().x() - total / 2;
  paintSymbol(painter, content.symbol, QRectF(left, bounds.top(), symbolBox, bounds.height()),
              content.symbolPointSize, Qt::white);
  const QRectF textBounds(left + symbolBox + kGap, bounds.top(),
                          std::max(total - symbolBox - kGap, 0.0), bounds.height());
  drawText(painter, textBounds, content.text, content.textPointSize, QFont::Normal,
           Qt::AlignLeft | Qt::AlignVCenter);
}

void paintSymbolWithBadge(QPainter& painter, const QRectF& bounds, const GlyphContent& content) {
  if (content.text.empty()) {
    paintSymbol(painter, content.symbol, bounds, content.symbolPointSize, Qt::white);
    return;
  }
  // The text is what tells these items apart, so the symbol steps back behind it.
  QColor faint(Qt::white);
  faint.setAlphaF(0.38f);
  paintSymbol(painter, content.symbol, bounds, content.symbolPointSize, faint);
  drawText(painter, bounds.adjusted(-6, 0, 6, 0), content.text, content.textPointSize, QFont::Bold,
           Qt::AlignCenter);
}

}  // namespace

GlyphContent glyphContent(const MenuBarItemFields& item, double slotW) {
  const ItemTexts texts =
      ItemTexts::lowered(item.appName, item.bundleId, item.itemTitle, item.itemDescription);
  const std::string key = item.controlCenterDefaultsKey.value_or("");
  if (contains(texts.bundle, "com.ilsen.displays") || contains(texts.app, "displays") ||
      contains(texts.app, "vistrel")) {
    return symbolOf("display", 12.5);
  }
  if (contains(texts.bundle, "wrenfold") || texts.app == "wrenfold") {
    return {GlyphContent::Kind::ownIcon, "", 0, "", 0};
  }
  if (isMeter(item, texts, slotW)) {
    std::string text = singleSpaced(item.shortBadgeText);
    return {GlyphContent::Kind::meter, "exclamationmark.circle", 11.5,
            text.empty() ? kMeterSample : std::move(text), 11};
  }
  if (key == "Clock") {
    return {GlyphContent::Kind::text, "", 0,
            item.shortBadgeText.empty() ? kClockSample : item.shortBadgeText, 11.5};
  }
  if (key == "UserSwitcher" || (slotW > 105 && contains(texts.bundle, "controlcenter"))) {
    return {GlyphContent::Kind::text, "", 0, kUserSwitcherName, 11.5};
  }
  if (key == "ControlCenter") return symbolOf("switch.2", 13);
  if (key == "WiFi") return symbolOf("wifi", 13);
  if (key == "Battery") return symbolOf("battery.100", 14);
  if (contains(texts.app, "spotlight")) return symbolOf("magnifyingglass", 13);
  return plainSymbolContent(item);
}

ItemGlyph::ItemGlyph(const MenuBarItemRecord& item, double slotW)
    : content_(glyphContent(item.fields(), slotW)) {}

void ItemGlyph::paint(QPainter& painter, const QRectF& bounds) const {
  painter.save();
  painter.setPen(Qt::white);
  switch (content_.kind) {
    case GlyphContent::Kind::symbol:
      paintSymbolWithBadge(painter, bounds, content_);
      break;
    case GlyphContent::Kind::ownIcon: {
      const QPixmap icon = ownIconPixmap();
      const QSizeF size = icon.deviceIndependentSize();
      painter.drawPixmap(QRectF(bounds.center() - QPointF(size.width(), size.height()) / 2, size),
                         icon, QRectF(icon.rect()));
      break;
    }
    case GlyphContent::Kind::meter:
      paintMeter(painter, bounds, content_);
      break;
    case GlyphContent::Kind::text:
      drawText(painter, bounds, content_.text, content_.textPointSize, QFont::Medium,
               Qt::AlignCenter);
      break;
  }
  painter.restore();
}

}  // namespace wrenfold

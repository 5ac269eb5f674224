#pragma once

#include <QRectF>
#include <QSizeF>
#include <string>

#include "model/item_record.h"

class QPainter;

namespace wrenfold {

// What the glyph of an item shows, decided from the item's metadata alone.
struct GlyphContent {
  enum class Kind {
    symbol,   // a system symbol, with `text` drawn over it when there is any
    ownIcon,  // this program's own status-bar picture
    meter,    // a warning symbol followed by `text`
    text,     // `text` alone
  };
  Kind kind = Kind::symbol;
  std::string symbol;
  double symbolPointSize = 13;
  std::string text;
  double textPointSize = 0;

  friend bool operator==(const GlyphContent&, const GlyphContent&) = default;
};

GlyphContent glyphContent(const MenuBarItemFields& item, double slotW);

// An item drawn the way its real icon looks, for when no picture of it was captured.
class ItemGlyph {
 public:
  ItemGlyph(const MenuBarItemRecord& item, double slotW);

  const GlyphContent& content() const { return content_; }
  static QSizeF minimumSize() { return {18, 22}; }

  // Draws centred in `bounds`, in white, at the painter's density.
  void paint(QPainter& painter, const QRectF& bounds) const;

 private:
  GlyphContent content_;
};

}  // namespace wrenfold

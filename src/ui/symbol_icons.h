#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <string_view>

class QPainter;

namespace wrenfold {

// System symbols by name ("wifi", "battery.100.bolt", "star.fill"...), drawn from bundled
// single-colour vector pictures in any colour and at any pixel density. A name without a
// picture of its own draws a dashed rounded square, so a missing mapping shows instead of
// leaving an empty slot.

// Whether the name has a picture of its own.
bool hasSymbol(std::string_view name);

// The edge of the square a symbol fills, for a symbol set at `pointSize` beside text of that
// size.
double symbolBoxSize(double pointSize);

// The symbol as a pixmap of symbolBoxSize(pointSize) points, rendered at the given density.
// Pixmaps are cached, so drawing the same symbol on every frame costs a lookup.
QPixmap symbolPixmap(std::string_view name, double pointSize, const QColor& color,
                     qreal devicePixelRatio);

// Draws the symbol centred in `bounds`, sized for `pointSize`, at the painter's density.
void paintSymbol(QPainter& painter, std::string_view name, const QRectF& bounds, double pointSize,
                 const QColor& color);

// An icon for buttons and menus that renders at whatever size and density it is asked for.
// Without a colour it takes the application palette's button text colour when drawn; disabled,
// it is drawn at reduced opacity.
QIcon symbolIcon(std::string_view name, const QColor& color = QColor());

}  // namespace wrenfold

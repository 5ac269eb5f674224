#pragma once

#include <QColor>

// The system accent colours as they look on a dark menu bar.
namespace wrenfold::menu_bar_colors {

inline const QColor kOrange{255, 159, 10};
inline const QColor kYellow{255, 214, 10};
inline const QColor kRed{255, 69, 58};
inline const QColor kCyan{100, 210, 255};
inline const QColor kGreen{48, 209, 88};

// The colour with the given opacity, 0 to 1.
inline QColor withAlpha(QColor color, double alpha) {
  color.setAlphaF(static_cast<float>(alpha));
  return color;
}

}  // namespace wrenfold::menu_bar_colors

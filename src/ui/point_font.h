#pragma once

#include <QFont>

class QPaintDevice;

namespace wrenfold {

// The application's font at `size` logical pixels on `device`: sizes in this program are given
// in screen points, which Qt's typographic points only match at 72 dots per inch.
QFont pointFont(const QPaintDevice& device, double size, QFont::Weight weight);

}  // namespace wrenfold

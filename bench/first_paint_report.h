#pragma once

#include <functional>

class QWidget;

namespace wrenfold {

// Watches the application's paint events and, once a window that `isWatched` accepts has been
// painted for the first time, prints `line` on standard output. With `thenExit` the process ends
// right there, without tearing anything down, so that only the start counts.
void reportFirstPaint(const char* line, std::function<bool(QWidget* window)> isWatched,
                      bool thenExit);

}  // namespace wrenfold

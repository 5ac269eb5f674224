#pragma once

#include <functional>

class QWidget;

namespace wrenfold {

// Runs `then` once, at the turn of the event loop after `window` first painted, so what follows
// does not hold back its first frame; or after a quarter of a second when the windowing system
// never has it painted (a window opened on a hidden desktop, say), so nothing waits for ever.
// `then` may delete the window.
void afterFirstFrame(QWidget& window, std::function<void()> then);

}  // namespace wrenfold

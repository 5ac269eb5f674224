#pragma once

#include <QApplication>
#include <QWidget>

#include "shell/studio_window.h"

namespace wrenfold {

// The application's visible top-level window of that type, if one is on the screen.
template <typename Window>
Window* openWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* found = dynamic_cast<Window*>(window); found && found->isVisible()) return found;
  }
  return nullptr;
}

// Runs the application as `wrenfold --open-window` does, with these arguments besides.
int runWithTheStudioOpen(int argc, char** argv);

// Whether the studio shows the menu bar's items: at least one cell in its rendered strip.
bool showsItems(const StudioWindow* studio);

}  // namespace wrenfold

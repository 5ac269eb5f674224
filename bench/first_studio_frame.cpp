#include <QCoreApplication>
#include <QWidget>

#include "first_paint_report.h"
#include "shell/studio_window.h"
#include "studio_probe.h"

// The application as `wrenfold --open-window` starts it. It says when the studio window's first
// frame is painted, and when its first frame showing the menu bar's items is, and ends then.
namespace {

wrenfold::StudioWindow* studioOf(QWidget* window) {
  return dynamic_cast<wrenfold::StudioWindow*>(window);
}

void watchForTheStudio() {
  wrenfold::reportFirstPaint(
      "first frame", [](QWidget* window) { return studioOf(window); }, false);
  wrenfold::reportFirstPaint(
      "filled frame", [](QWidget* window) { return wrenfold::showsItems(studioOf(window)); }, true);
}
Q_COREAPP_STARTUP_FUNCTION(watchForTheStudio)

}  // namespace

int main(int argc, char** argv) { return wrenfold::runWithTheStudioOpen(argc, argv); }

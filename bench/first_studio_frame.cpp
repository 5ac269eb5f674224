#include <QCoreApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "app/application_main.h"
#include "cli/cli.h"
#include "first_paint_report.h"
#include "shell/studio_window.h"

// The application as `wrenfold --open-window` starts it. It says when the studio window's first
// frame is painted, and when its first frame with the studio filled in is, and ends then.
namespace {

wrenfold::StudioWindow* studioOf(QWidget* window) {
  return dynamic_cast<wrenfold::StudioWindow*>(window);
}

void watchForTheStudio() {
  wrenfold::reportFirstPaint(
      "first frame", [](QWidget* window) { return studioOf(window); }, false);
  wrenfold::reportFirstPaint(
      "complete frame",
      [](QWidget* window) { return studioOf(window) && studioOf(window)->isFilled(); }, true);
}
Q_COREAPP_STARTUP_FUNCTION(watchForTheStudio)

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  std::string openWindow = "--open-window";
  arguments.push_back(openWindow.data());
  arguments.push_back(nullptr);
  int count = argc + 1;
  return wrenfold::runApplication(count, arguments.data(), wrenfold::defaultDataDirectory());
}

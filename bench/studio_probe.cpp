#include "studio_probe.h"

#include <string>
#include <vector>

#include "app/application_main.h"
#include "cli/cli.h"
#include "ui/menu_bar_strip_view.h"
#include "ui/rendered_menu_bar_section.h"
#include "ui/studio_view.h"

namespace wrenfold {

int runWithTheStudioOpen(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  std::string openWindow = "--open-window";
  arguments.push_back(openWindow.data());
  arguments.push_back(nullptr);
  int count = argc + 1;
  return runApplication(count, arguments.data(), defaultDataDirectory());
}

bool showsItems(const StudioWindow* studio) {
  return studio && studio->isFilled() &&
         !studio->studioView()->renderedSection()->strip()->slotRanges().empty();
}

}  // namespace wrenfold

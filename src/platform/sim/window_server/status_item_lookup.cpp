#include "platform/sim/window_server/status_item_lookup.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "platform/sim/files/sim_preferences.h"
#include "platform/sim/processes/app_lifecycle.h"
#include "platform/sim/window_server/menu_bar_layout.h"

namespace wrenfold::sim {
namespace {

// How the program calls itself when the scenario does not list it among the applications.
constexpr char kProgramName[] = "Wrenfold";

const SimApplication* findApplication(const World& world, std::int32_t pid) {
  const auto found = std::find_if(world.applications.begin(), world.applications.end(),
                                  [&](const SimApplication& app) { return app.pid == pid; });
  return found == world.applications.end() ? nullptr : &*found;
}

bool isProgram(const World& world, std::int32_t pid) { return pid != 0 && pid == world.programPid; }

}  // namespace

SimStatusItem* findStatusItem(World& world, std::uint32_t windowNumber) {
  const auto found =
      std::find_if(world.statusItems.begin(), world.statusItems.end(),
                   [&](const SimStatusItem& item) { return item.windowNumber == windowNumber; });
  return found == world.statusItems.end() ? nullptr : &*found;
}

const SimStatusItem* findStatusItem(const World& world, std::uint32_t windowNumber) {
  return findStatusItem(const_cast<World&>(world), windowNumber);
}

const SimStatusItem* statusItemAt(const World& world, Point point) {
  if (point.y < 0 || point.y >= world.screen.menuBarHeight) {
    return nullptr;
  }
  const auto found = std::find_if(world.statusItems.begin(), world.statusItems.end(),
                                  [&](const SimStatusItem& item) {
                                    return item.visible && item.onScreen && point.x >= item.x &&
                                           point.x < item.x + statusItemWidth(item);
                                  });
  return found == world.statusItems.end() ? nullptr : &*found;
}

bool isProcessRunning(const World& world, std::int32_t pid) {
  return isProgram(world, pid) || findApplication(world, pid) != nullptr;
}

std::optional<std::string> processName(const World& world, std::int32_t pid) {
  if (const SimApplication* app = findApplication(world, pid)) {
    return app->app.name;
  }
  if (isProgram(world, pid)) {
    return kProgramName;
  }
  return std::nullopt;
}

std::optional<std::string> preferencesDomainOfProcess(const World& world, std::int32_t pid) {
  if (isProgram(world, pid)) {
    return kOwnPreferencesDomain;
  }
  if (const SimApplication* app = findApplication(world, pid)) {
    return preferencesDomainOf(app->app);
  }
  return std::nullopt;
}

std::string describeStatusItem(const SimStatusItem& item) {
  if (item.spec.windowTitle && !item.spec.windowTitle->empty()) {
    return *item.spec.windowTitle;
  }
  if (!item.spec.autosaveName.empty()) {
    return item.spec.autosaveName;
  }
  return "window " + std::to_string(item.windowNumber);
}

std::string formatPoints(double points) {
  char text[32];
  const auto written = std::to_chars(std::begin(text), std::end(text), points);
  return std::string(text, written.ptr);
}

}  // namespace wrenfold::sim

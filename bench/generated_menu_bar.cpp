#include "generated_menu_bar.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace wrenfold {
namespace {

using nlohmann::json;

constexpr int kProgramPid = 900;
constexpr int kFirstPid = 1000;

// Every tenth application draws plain windows, so its items reach the scan through the window
// list alone; every eighth declares no icon, so the scan looks its icon up again each time.
bool drawsPlainWindows(int app) { return app % 10 == 9; }
bool hasNoIcon(int app) { return app % 8 == 7; }

std::string bundlePath(int app) { return "/Applications/Tool" + std::to_string(app) + ".app"; }

json statusItemOf(int app, int index) {
  json item = {
      {"windowTitle", "Item-" + std::to_string(index)},
      {"length", 22 + ((app + index) % 5) * 6},
      {"axDescription", "Tool " + std::to_string(app) + " status " + std::to_string(index)}};
  if (drawsPlainWindows(app)) item["hasAccessibilityElement"] = false;
  return item;
}

json programItems() {
  return json::array(
      {{{"owner", kProgramPid},
        {"createdByProgram", true},
        {"item", {{"windowTitle", "WrenfoldStatusItem"}, {"autosaveName", "WrenfoldStatusItem"}}}},
       {{"owner", kProgramPid},
        {"createdByProgram", true},
        {"item",
         {{"windowTitle", "WrenfoldHiddenSpacerItem"},
          {"autosaveName", "WrenfoldHiddenSpacerItem"},
          {"length", 18}}}}});
}

}  // namespace

sim::Scenario generatedMenuBarScenario(int itemCount) {
  json installed = json::array({{{"bundlePath", "/Applications/Wrenfold.app"},
                                 {"bundleId", "com.emberline.wrenfold"},
                                 {"name", "Wrenfold"}}});
  json running = json::array({{{"pid", kProgramPid}, {"app", "com.emberline.wrenfold"}}});
  json files = json::array({{{"path", "/Applications/Wrenfold.app"}, {"appBundle", true}}});
  json items = programItems();
  for (int app = 0, placed = 0; placed < itemCount; ++app) {
    json statusItems = json::array();
    json references = json::array();
    for (int index = 0; index < 1 + app % 3 && placed < itemCount; ++index, ++placed) {
      statusItems.push_back(statusItemOf(app, index));
      items.push_back({{"owner", kFirstPid + app}, {"item", "Item-" + std::to_string(index)}});
    }
    const std::string bundleId = "com.example.tool" + std::to_string(app);
    installed.push_back({{"bundlePath", bundlePath(app)},
                         {"bundleId", bundleId},
                         {"name", "Tool " + std::to_string(app)},
                         {"hasIcon", !hasNoIcon(app)},
                         {"statusItems", statusItems}});
    running.push_back({{"pid", kFirstPid + app}, {"app", bundleId}});
    files.push_back({{"path", bundlePath(app)}, {"appBundle", true}});
  }
  const json scenario = {{"accessibility", {{"trusted", true}}},
                         {"installedApps", installed},
                         {"applications", running},
                         {"programPid", kProgramPid},
                         {"statusItems", items},
                         {"files", files}};
  sim::ScenarioLoad load = sim::loadScenario(scenario.dump(), "generated menu bar");
  if (!load.scenario) throw std::runtime_error(load.error);
  return std::move(*load.scenario);
}

}  // namespace wrenfold

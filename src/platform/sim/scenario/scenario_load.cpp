#include <algorithm>
#include <limits>
#include <utility>

#include "platform/sim/scenario/scenario.h"
#include "platform/sim/scenario/scenario_apps.h"
#include "platform/sim/scenario/scenario_files.h"
#include "platform/sim/scenario/scenario_json.h"
#include "platform/sim/scenario/scenario_processes.h"
#include "platform/sim/scenario/scenario_settings.h"
#include "platform/sim/scenario/scenario_values.h"
#include "platform/sim/window_server/menu_bar_layout.h"

namespace wrenfold::sim {
namespace {

void checkFormat(JsonObject& root) {
  if (const auto format = root.find("format");
      format && format->integer<int>() != kScenarioFormat) {
    format->refuse("this build reads scenario format " + std::to_string(kScenarioFormat));
  }
  if (const auto description = root.find("description")) {
    description->string();
  }
}

void readMachine(JsonObject& root, World& world) {
  if (const auto user = root.find("user")) {
    readUser(*user, world);
  }
  if (const auto screen = root.find("screen")) {
    world.screen = readScreen(*screen);
  }
  if (const auto accessibility = root.find("accessibility")) {
    readAccessibility(*accessibility, world);
  }
  if (const auto services = root.find("services")) {
    readServices(*services, world);
  }
  if (const auto preferences = root.find("preferences")) {
    world.preferences = readPreferenceScope(*preferences);
  }
  if (const auto preferences = root.find("currentHostPreferences")) {
    world.currentHostPreferences = readPreferenceScope(*preferences);
  }
}

template <typename Element, typename Key>
void refuseRepeats(const std::vector<JsonValue>& entries, const std::vector<Element>& elements,
                   Key key, const std::string& what) {
  for (std::size_t index = 1; index < elements.size(); ++index) {
    const auto earlier =
        std::find_if(elements.begin(), elements.begin() + index,
                     [&](const Element& other) { return key(other) == key(elements[index]); });
    if (earlier != elements.begin() + index) {
      entries[index].refuse("duplicate " + what + ", also at " +
                            entries[earlier - elements.begin()].pointer());
    }
  }
}

void readInstalledApps(const JsonValue& value, const std::string& home, World& world) {
  const std::vector<JsonValue> entries = value.elements();
  for (const JsonValue& entry : entries) {
    world.installedApps.push_back(readAppDefinition(entry, home));
    if (world.installedApps.back().bundlePath.empty()) {
      entry.refuse("an installed application needs a bundle path");
    }
  }
  refuseRepeats(
      entries, world.installedApps, [](const AppDefinition& app) { return app.bundlePath; },
      "bundle path");
}

void readModules(const JsonValue& value, World& world) {
  const std::vector<JsonValue> entries = value.elements();
  for (const JsonValue& entry : entries) {
    world.controlCenterModules.push_back(readControlCenterModule(entry));
  }
  refuseRepeats(
      entries, world.controlCenterModules,
      [](const ControlCenterModule& module) { return module.key; }, "module key");
}

void readActivationPolicy(JsonObject& root, World& world) {
  if (const auto policy = root.find("activationPolicy"); policy && !policy->isNull()) {
    world.activationPolicy = readChoice(*policy, kActivationPolicyNames);
  }
}

// Applications before the items that name them as owners; this program's pid and the numbering
// counters before both. This program's process need not be listed among the applications.
void readSoftware(JsonObject& root, World& world) {
  const std::string home = "/Users/" + world.userName;
  root.read("nextPid", world.nextPid);
  root.read("nextWindowNumber", world.nextWindowNumber);
  if (const auto pid = root.find("programPid")) {
    world.programPid = pid->integer<std::int32_t>();
    if (world.programPid < 0 || world.programPid == std::numeric_limits<std::int32_t>::max()) {
      pid->refuse("this program's pid is positive, or 0 when it is not running");
    }
  }
  if (const auto installed = root.find("installedApps")) {
    readInstalledApps(*installed, home, world);
  }
  if (const auto modules = root.find("controlCenterModules")) {
    readModules(*modules, world);
  }
  if (const auto applications = root.find("applications")) {
    readApplications(*applications, home, world);
  }
  readActivationPolicy(root, world);
  if (const auto items = root.find("statusItems")) {
    readStatusItems(*items, world);
  }
}

void readSession(JsonObject& root, World& world) {
  const std::string home = "/Users/" + world.userName;
  if (const auto jobs = root.find("launchdJobs")) {
    world.launchdJobs = readLaunchdJobs(*jobs, home);
  }
  if (const auto items = root.find("loginItems")) {
    world.loginItems = readLoginItems(*items, home);
  }
  if (const auto paths = root.find("protectedPaths")) {
    world.protectedPaths = readProtectedPaths(*paths, home);
  }
  if (const auto status = root.find("programLoginItem")) {
    world.programLoginItem = readChoice(*status, kLoginItemStatusNames);
  }
  if (const auto answers = root.find("alertAnswers")) {
    world.alertAnswers = readAlertAnswers(*answers);
  }
  if (const auto cursor = root.find("cursor")) {
    world.cursor = readPoint(*cursor);
  }
  root.read("commandKeyDown", world.commandKeyDown);
  if (const auto held = root.find("heldItem"); held && !held->isNull()) {
    world.heldItem = readHeldItem(*held, world);
  }
  if (const auto pressed = root.find("pressedItem"); pressed && !pressed->isNull()) {
    world.pressedItem = readStatusItemWindow(*pressed, world);
  }
  if (const auto events = root.find("events")) {
    world.events = readEvents(*events);
  }
  root.read("eventsLogged", world.eventsLogged);
  world.eventsLogged = std::max<std::uint64_t>(world.eventsLogged, world.events.size());
}

Scenario readScenario(const Json& document) {
  JsonObject root(JsonValue(document, ""));
  checkFormat(root);
  Scenario scenario;
  readMachine(root, scenario.world);
  readSoftware(root, scenario.world);
  readSession(root, scenario.world);
  if (const auto files = root.find("files")) {
    scenario.files = readScenarioFiles(*files, scenario.world);
  }
  root.finish();
  return scenario;
}

}  // namespace

ScenarioLoad loadScenario(std::string_view text, std::string_view sourceName) {
  try {
    Scenario scenario = readScenario(parseScenarioJson(text));
    layOutMenuBar(scenario.world);
    return {std::move(scenario), {}};
  } catch (const ScenarioProblem& problem) {
    const std::string place = problem.place.empty() ? "top level" : problem.place;
    return {std::nullopt, std::string(sourceName) + ": " + place + ": " + problem.problem};
  }
}

}  // namespace wrenfold::sim

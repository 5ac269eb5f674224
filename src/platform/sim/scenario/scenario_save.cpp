#include "platform/sim/scenario/scenario.h"
#include "platform/sim/scenario/scenario_apps.h"
#include "platform/sim/scenario/scenario_json.h"
#include "platform/sim/scenario/scenario_processes.h"
#include "platform/sim/scenario/scenario_settings.h"
#include "platform/sim/scenario/scenario_values.h"

namespace wrenfold::sim {
namespace {

Json writeInstalledApps(const World& world) {
  Json apps = Json::array();
  for (const AppDefinition& app : world.installedApps) {
    apps.push_back(writeAppDefinition(app));
  }
  return apps;
}

Json writeModules(const World& world) {
  Json modules = Json::array();
  for (const ControlCenterModule& module : world.controlCenterModules) {
    modules.push_back(writeControlCenterModule(module));
  }
  return modules;
}

}  // namespace

std::string saveWorld(const World& world) {
  const Json document{
      {"format", kScenarioFormat},
      {"user", writeUser(world)},
      {"screen", writeScreen(world.screen)},
      {"accessibility", writeAccessibility(world)},
      {"services", writeServices(world)},
      {"preferences", writePreferenceScope(world.preferences)},
      {"currentHostPreferences", writePreferenceScope(world.currentHostPreferences)},
      {"nextPid", world.nextPid},
      {"nextWindowNumber", world.nextWindowNumber},
      {"installedApps", writeInstalledApps(world)},
      {"controlCenterModules", writeModules(world)},
      {"applications", writeApplications(world)},
      {"programPid", world.programPid},
      {"activationPolicy", world.activationPolicy
                               ? writeChoice(*world.activationPolicy, kActivationPolicyNames)
                               : Json()},
      {"statusItems", writeStatusItems(world)},
      {"launchdJobs", writeLaunchdJobs(world.launchdJobs)},
      {"loginItems", writeLoginItems(world.loginItems)},
      {"protectedPaths", writeProtectedPaths(world.protectedPaths)},
      {"programLoginItem", writeChoice(world.programLoginItem, kLoginItemStatusNames)},
      {"alertAnswers", writeAlertAnswers(world.alertAnswers)},
      {"cursor", writePoint(world.cursor)},
      {"commandKeyDown", world.commandKeyDown},
      {"heldItem", world.heldItem ? writeHeldItem(*world.heldItem) : Json()},
      {"pressedItem", world.pressedItem ? Json(*world.pressedItem) : Json()},
      {"events", writeEvents(world.events)},
      {"eventsLogged", world.eventsLogged}};
  // A string the program put into the world that is not valid UTF-8 is saved with replacement
  // characters rather than failing the whole save. On one line: every command reads and writes
  // it, and `wrenfold world` is where a person reads it.
  return document.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace wrenfold::sim

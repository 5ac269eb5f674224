#include "platform/sim/processes/app_lifecycle.h"

#include <algorithm>
#include <utility>

#include "platform/sim/window_server/menu_bar_layout.h"
#include "platform/sim/window_server/system_item_visibility.h"
#include "platform/sim/world_events.h"

namespace wrenfold::sim {
namespace {

std::vector<SimApplication>::iterator findProcess(World& world, std::int32_t pid) {
  return std::find_if(world.applications.begin(), world.applications.end(),
                      [pid](const SimApplication& process) { return process.pid == pid; });
}

bool isBundle(const AppDefinition& app, std::string_view bundleId) {
  return app.bundleId && *app.bundleId == bundleId;
}

std::vector<SimApplication>::iterator findControlCenter(World& world) {
  return std::find_if(
      world.applications.begin(), world.applications.end(),
      [](const SimApplication& process) { return isBundle(process.app, kControlCenterBundleId); });
}

// Control Center as every Mac has it, for a world that does not describe it.
AppDefinition builtInControlCenter() {
  AppDefinition app;
  app.bundlePath = "/System/Library/CoreServices/ControlCenter.app";
  app.bundleId = std::string(kControlCenterBundleId);
  app.name = "Control Center";
  app.executablePath = app.bundlePath + "/Contents/MacOS/ControlCenter";
  return app;
}

AppDefinition controlCenterDefinition(const World& world) {
  for (const auto& process : world.applications) {
    if (isBundle(process.app, kControlCenterBundleId)) {
      return process.app;
    }
  }
  for (const auto& app : world.installedApps) {
    if (isBundle(app, kControlCenterBundleId)) {
      return app;
    }
  }
  return builtInControlCenter();
}

void addModuleItems(World& world, std::int32_t pid, const std::string& domain) {
  const std::vector<ControlCenterModule> modules = world.controlCenterModules;
  for (const auto& module : modules) {
    if (isModuleShown(world, module)) {
      addStatusItem(world, pid, domain, module.item, module.fixedRight);
    }
  }
}

void addStatusItemsOf(World& world, std::int32_t pid, const AppDefinition& app) {
  const std::string domain = preferencesDomainOf(app);
  if (isBundle(app, kControlCenterBundleId)) {
    addModuleItems(world, pid, domain);
    return;
  }
  if (isBundle(app, kInputMenuBundleId) && !isInputMenuShown(world)) {
    return;
  }
  for (const auto& item : app.statusItems) {
    addStatusItem(world, pid, domain, item);
  }
}

bool isKeptAliveByLaunchd(const AppDefinition& app) {
  return isBundle(app, kControlCenterBundleId) || isBundle(app, kInputMenuBundleId);
}

}  // namespace

std::string preferencesDomainOf(const AppDefinition& app) {
  return app.bundleId.value_or(app.name);
}

std::int32_t launchApplication(World& world, const AppDefinition& app, double now) {
  // `app` may live in the world itself (a relaunch), so it is copied before the world grows.
  SimApplication process{world.nextPid++, app};
  world.applications.push_back(process);
  logEvent(world, now, "launch", {std::to_string(process.pid), process.app.name});
  addStatusItemsOf(world, process.pid, process.app);
  return process.pid;
}

bool endApplication(World& world, std::int32_t pid, bool force, double now) {
  const auto process = findProcess(world, pid);
  if (process == world.applications.end()) {
    return false;
  }
  const std::vector<std::string> detail{std::to_string(pid), process->app.name};
  if (!force && process->app.onTerminate == TerminateBehavior::ignores) {
    logEvent(world, now, "terminate-ignored", detail);
    return false;
  }
  world.applications.erase(process);
  removeStatusItemsOf(world, pid);
  logEvent(world, now, force ? "force-quit" : "quit", detail);
  return true;
}

bool killApplication(World& world, std::int32_t pid, double now) {
  const auto process = findProcess(world, pid);
  if (process == world.applications.end()) {
    return false;
  }
  const AppDefinition app = process->app;
  if (isBundle(app, kControlCenterBundleId)) {
    restartControlCenter(world, now);
    return true;
  }
  endApplication(world, pid, /*force=*/true, now);
  if (isKeptAliveByLaunchd(app)) {
    launchApplication(world, app, now);
  }
  return true;
}

void restartControlCenter(World& world, double now) {
  const AppDefinition app = controlCenterDefinition(world);
  std::string endedPid;
  for (auto running = findControlCenter(world); running != world.applications.end();
       running = findControlCenter(world)) {
    endedPid = std::to_string(running->pid);
    endApplication(world, running->pid, /*force=*/true, now);
  }
  const std::int32_t pid = launchApplication(world, app, now);
  logEvent(world, now, "controlcenter-restart", {endedPid, std::to_string(pid)});
}

}  // namespace wrenfold::sim

#include "platform/sim/processes/program_instances.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/system_items.h"
#include "platform/sim/processes/app_lifecycle.h"

namespace wrenfold::sim {
namespace {

bool isProgram(const AppDefinition& app) { return app.bundleId == std::string(kWrenfoldBundleId); }

bool runsElsewhere(const SimApplication& process, const std::optional<HostInstance>& self,
                   const HostProcesses& processes) {
  return process.hostInstance && process.hostInstance != self &&
         processes.isRunning(*process.hostInstance);
}

AppDefinition programDefinition(const World& world) {
  auto installed = std::ranges::find_if(world.installedApps, isProgram);
  if (installed != world.installedApps.end()) return *installed;
  auto running = std::ranges::find_if(
      world.applications, [](const SimApplication& process) { return isProgram(process.app); });
  if (running != world.applications.end()) return running->app;
  return AppDefinition{.bundlePath = "/Applications/Wrenfold.app",
                       .bundleId = std::string(kWrenfoldBundleId),
                       .name = "Wrenfold",
                       .executablePath = "/Applications/Wrenfold.app/Contents/MacOS/Wrenfold"};
}

}  // namespace

std::int32_t startProgramInstance(World& world, const HostInstance& self,
                                  const HostProcesses& processes, double now) {
  const AppDefinition program = programDefinition(world);
  std::vector<std::int32_t> leftOver;
  for (const SimApplication& process : world.applications) {
    if (isProgram(process.app) && !runsElsewhere(process, self, processes)) {
      leftOver.push_back(process.pid);
    }
  }
  for (std::int32_t pid : leftOver) endApplication(world, pid, /*force=*/true, now);
  // The program creates its status items itself once it runs.
  AppDefinition bare = program;
  bare.statusItems.clear();
  world.programPid = launchApplication(world, bare, now);
  std::ranges::find(world.applications, world.programPid, &SimApplication::pid)->hostInstance =
      self;
  return world.programPid;
}

std::optional<HostInstance> runningApplicationInstance(const World& world,
                                                       const HostProcesses& processes) {
  const std::optional<HostInstance> self = processes.current();
  for (const SimApplication& process : world.applications) {
    if (isProgram(process.app) && runsElsewhere(process, self, processes)) {
      return process.hostInstance;
    }
  }
  return std::nullopt;
}

void endHostProcessOf(const SimApplication& process, HostProcesses& processes) {
  if (process.hostInstance) processes.end(*process.hostInstance);
}

}  // namespace wrenfold::sim

#include "platform/sim/program_instances.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "model/item_key.h"
#include "platform/sim/app_lifecycle.h"

namespace wrenfold::sim {
namespace {

bool isProgram(const AppDefinition& app) { return app.bundleId == std::string(kWrenfoldBundleId); }

bool runsElsewhere(const SimApplication& process, std::int64_t self) {
  return process.hostProcessId && *process.hostProcessId != self &&
         isHostProcessRunning(*process.hostProcessId);
}

AppDefinition programDefinition(const World& world) {
  auto installed = std::ranges::find_if(world.installedApps, isProgram);
  if (installed != world.installedApps.end()) return *installed;
  auto running = std::ranges::find_if(world.applications,
                                      [](const SimApplication& process) { return isProgram(process.app); });
  if (running != world.applications.end()) return running->app;
  return AppDefinition{.bundlePath = "/Applications/Wrenfold.app",
                       .bundleId = std::string(kWrenfoldBundleId),
                       .name = "Wrenfold",
                       .executablePath = "/Applications/Wrenfold.app/Contents/MacOS/Wrenfold"};
}

}  // namespace

bool isHostProcessRunning(std::int64_t hostProcessId) {
  if (hostProcessId <= 0) return false;
  return ::kill(static_cast<pid_t>(hostProcessId), 0) == 0 || errno == EPERM;
}

std::int32_t startProgramInstance(World& world, std::int64_t hostProcessId, double now) {
  const AppDefinition program = programDefinition(world);
  std::vector<std::int32_t> leftOver;
  for (const SimApplication& process : world.applications) {
    if (isProgram(process.app) && !runsElsewhere(process, hostProcessId)) leftOver.push_back(process.pid);
  }
  for (std::int32_t pid : leftOver) endApplication(world, pid, /*force=*/true, now);
  // The program creates its status items itself once it runs.
  AppDefinition bare = program;
  bare.statusItems.clear();
  world.programPid = launchApplication(world, bare, now);
  std::ranges::find(world.applications, world.programPid, &SimApplication::pid)->hostProcessId =
      hostProcessId;
  return world.programPid;
}

std::optional<std::int64_t> runningApplicationInstance(const World& world) {
  for (const SimApplication& process : world.applications) {
    if (isProgram(process.app) && runsElsewhere(process, ::getpid())) return process.hostProcessId;
  }
  return std::nullopt;
}

void endHostProcessOf(const SimApplication& process) {
  if (process.hostProcessId && *process.hostProcessId != ::getpid() &&
      isHostProcessRunning(*process.hostProcessId)) {
    ::kill(static_cast<pid_t>(*process.hostProcessId), SIGKILL);
  }
}

}  // namespace wrenfold::sim

#include "platform/sim/tools/launchctl_tool.h"

#include "platform/sim/files/mac_root.h"
#include "platform/sim/world_events.h"

namespace wrenfold::sim {
namespace {

constexpr int kUsage = 64;
constexpr int kNotLoaded = 5;

}  // namespace

int runLaunchctl(World& world, const std::vector<std::string>& arguments, double now) {
  if (arguments.size() != 3 || arguments[0] != "bootout") {
    return kUsage;
  }
  const auto plist = normalizeMacPath(arguments[2]);
  if (arguments[1] != "gui/" + std::to_string(world.userId) || !plist) {
    return kNotLoaded;
  }
  const auto unloaded = std::erase_if(world.launchdJobs, [&](const LaunchdJob& job) {
    if (normalizeMacPath(job.plistPath) != plist) {
      return false;
    }
    logEvent(world, now, "unload", {job.label, job.plistPath});
    return true;
  });
  return unloaded == 0 ? kNotLoaded : 0;
}

}  // namespace wrenfold::sim

#include "platform/sim/tools/killall_tool.h"

#include <cstdint>
#include <filesystem>

#include "platform/sim/processes/app_lifecycle.h"
#include "platform/sim/window_server/system_item_visibility.h"

namespace wrenfold::sim {
namespace {

// Control Center's process is "ControlCenter" whatever a world calls its application.
constexpr char kControlCenterProcess[] = "ControlCenter";

bool isNamed(const AppDefinition& app, const std::string& name) {
  if (name == kControlCenterProcess && app.bundleId == kControlCenterBundleId) {
    return true;
  }
  return app.name == name || std::filesystem::path(app.executablePath).filename() == name;
}

}  // namespace

int runKillall(World& world, const std::vector<std::string>& arguments, double now) {
  if (arguments.size() != 1 || arguments[0].empty() || arguments[0].front() == '-') {
    return 1;
  }
  std::vector<std::int32_t> matched;
  for (const auto& process : world.applications) {
    if (isNamed(process.app, arguments[0])) {
      matched.push_back(process.pid);
    }
  }
  for (const std::int32_t pid : matched) {
    killApplication(world, pid, now);
  }
  return matched.empty() ? 1 : 0;
}

}  // namespace wrenfold::sim

#include "platform/sim/tools/sim_external_tools.h"

#include <utility>

#include "platform/sim/tools/defaults_tool.h"
#include "platform/sim/tools/ditto_tool.h"
#include "platform/sim/tools/killall_tool.h"
#include "platform/sim/tools/launchctl_tool.h"
#include "platform/sim/tools/osascript_tool.h"
#include "platform/sim/world_events.h"

namespace wrenfold::sim {
namespace {

constexpr char kDefaults[] = "/usr/bin/defaults";
constexpr char kKillall[] = "/usr/bin/killall";
constexpr char kOsascript[] = "/usr/bin/osascript";
constexpr char kLaunchctl[] = "/bin/launchctl";
constexpr char kDitto[] = "/usr/bin/ditto";
constexpr char kShell[] = "/bin/sh";

std::vector<std::string> commandLine(const std::string& executable,
                                     const std::vector<std::string>& arguments) {
  std::vector<std::string> line{executable};
  line.insert(line.end(), arguments.begin(), arguments.end());
  return line;
}

}  // namespace

SimExternalTools::SimExternalTools(std::shared_ptr<SimulatedMac> mac) : mac_(std::move(mac)) {}

std::optional<int> SimExternalTools::runAndWait(const std::string& executable,
                                                const std::vector<std::string>& arguments) {
  if (mac_->withWorld([](const World& world) { return world.toolLaunchFails; })) {
    mac_->record("tool-not-started", commandLine(executable, arguments));
    return std::nullopt;
  }
  mac_->record("tool", commandLine(executable, arguments));
  if (executable == kDitto) {
    return runDitto(*mac_, arguments);
  }
  if (executable == kShell) {
    return 0;
  }
  return runInWorld(executable, arguments);
}

bool SimExternalTools::launch(const std::string& executable,
                              const std::vector<std::string>& arguments) {
  return runAndWait(executable, arguments).has_value();
}

std::optional<int> SimExternalTools::runInWorld(const std::string& executable,
                                                const std::vector<std::string>& arguments) {
  const double now = mac_->time().clock->now().count();
  return mac_->withWorld([&](World& world) -> std::optional<int> {
    if (executable == kDefaults) {
      return runDefaults(world, arguments);
    }
    if (executable == kKillall) {
      return runKillall(world, arguments, now);
    }
    if (executable == kOsascript) {
      return runOsascript(world, arguments, now);
    }
    if (executable == kLaunchctl) {
      return runLaunchctl(world, arguments, now);
    }
    logEvent(world, now, "tool-missing", {executable});
    return std::nullopt;
  });
}

}  // namespace wrenfold::sim

#include "platform/sim/processes/sim_workspace.h"

#include <algorithm>
#include <utility>

#include "base/ascii_case.h"
#include "platform/sim/drawing/application_icon.h"
#include "platform/sim/files/file_url.h"
#include "platform/sim/files/mac_root.h"
#include "platform/sim/processes/app_lifecycle.h"
#include "platform/sim/processes/program_instances.h"
#include "platform/sim/world_events.h"

namespace wrenfold::sim {
namespace {

std::optional<std::string> unlessEmpty(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

RunningApplication describe(const SimApplication& process) {
  RunningApplication running;
  running.processIdentifier = process.pid;
  running.bundleIdentifier = process.app.bundleId;
  running.localizedName = unlessEmpty(process.app.name);
  running.bundlePath = unlessEmpty(process.app.bundlePath);
  running.executablePath = unlessEmpty(process.app.executablePath);
  running.isActive = process.isActive;
  return running;
}

const SimApplication* findProcess(const World& world, std::int32_t pid) {
  const auto process = std::find_if(world.applications.begin(), world.applications.end(),
                                    [pid](const SimApplication& app) { return app.pid == pid; });
  return process == world.applications.end() ? nullptr : &*process;
}

bool activateProcess(World& world, std::int32_t pid, unsigned options, double now) {
  if (!findProcess(world, pid) && pid != world.programPid) {
    return false;
  }
  for (auto& process : world.applications) {
    process.isActive = process.pid == pid;
  }
  logEvent(world, now, "activate", {std::to_string(pid), std::to_string(options)});
  return true;
}

bool sameBundle(const std::string& bundlePath, const std::string& path) {
  return normalizeMacPath(bundlePath) == path;
}

// Where Launch Services would look for an application with the identifier: installed bundles
// first, then those of running processes.
std::vector<std::string> registeredBundles(const World& world, const std::string& bundleId) {
  std::vector<std::string> bundles;
  const auto matches = [&](const AppDefinition& app) {
    return app.bundleId && equalsIgnoringAsciiCase(*app.bundleId, bundleId);
  };
  for (const auto& app : world.installedApps) {
    if (matches(app)) {
      bundles.push_back(app.bundlePath);
    }
  }
  for (const auto& process : world.applications) {
    if (matches(process.app)) {
      bundles.push_back(process.app.bundlePath);
    }
  }
  return bundles;
}

}  // namespace

SimWorkspace::SimWorkspace(std::shared_ptr<SimulatedMac> mac) : mac_(std::move(mac)) {}

double SimWorkspace::now() const { return mac_->time().clock->now().count(); }

std::vector<RunningApplication> SimWorkspace::runningApplications() {
  return mac_->withWorld([](const World& world) {
    std::vector<RunningApplication> running;
    for (const auto& process : world.applications) {
      running.push_back(describe(process));
    }
    return running;
  });
}

std::optional<RunningApplication> SimWorkspace::runningApplication(std::int32_t pid) {
  return mac_->withWorld([pid](const World& world) -> std::optional<RunningApplication> {
    const SimApplication* process = findProcess(world, pid);
    return process ? std::optional(describe(*process)) : std::nullopt;
  });
}

std::vector<RunningApplication> SimWorkspace::runningApplications(const std::string& bundleId) {
  return mac_->withWorld([&](const World& world) {
    std::vector<RunningApplication> running;
    for (const auto& process : world.applications) {
      if (process.app.bundleId == bundleId) {
        running.push_back(describe(process));
      }
    }
    return running;
  });
}

std::optional<Image> SimWorkspace::applicationIcon(std::int32_t pid) {
  const auto color = mac_->withWorld([pid](const World& world) -> std::optional<Rgba> {
    const SimApplication* process = findProcess(world, pid);
    return process && process->app.hasIcon ? std::optional(process->app.iconColor) : std::nullopt;
  });
  return color ? std::optional(renderApplicationIcon(*color)) : std::nullopt;
}

bool SimWorkspace::terminate(std::int32_t pid) {
  const double at = now();
  return mac_->withWorld([&](World& world) {
    if (!findProcess(world, pid)) {
      return false;
    }
    endApplication(world, pid, /*force=*/false, at);
    return true;
  });
}

bool SimWorkspace::forceTerminate(std::int32_t pid) {
  const double at = now();
  return mac_->withWorld([&](World& world) {
    if (const SimApplication* process = findProcess(world, pid))
      endHostProcessOf(*process, mac_->hostProcesses());
    return endApplication(world, pid, /*force=*/true, at);
  });
}

bool SimWorkspace::activate(std::int32_t pid, unsigned options) {
  const double at = now();
  return mac_->withWorld([&](World& world) { return activateProcess(world, pid, options, at); });
}

std::optional<std::string> SimWorkspace::urlForApplication(const std::string& bundleId) {
  const auto bundles =
      mac_->withWorld([&](const World& world) { return registeredBundles(world, bundleId); });
  for (const auto& bundle : bundles) {
    if (mac_->files().isDirectory(bundle)) {
      return normalizeMacPath(bundle);
    }
  }
  return std::nullopt;
}

bool SimWorkspace::openURL(const std::string& url) {
  if (const auto path = filePathOfURL(url)) {
    return openFile(url, *path);
  }
  if (!hasURLScheme(url)) {
    return false;
  }
  mac_->record("open-url", {url});
  return true;
}

bool SimWorkspace::openFile(const std::string& url, const std::string& path) {
  const bool exists = mac_->files().fileExists(path);
  const double at = now();
  return mac_->withWorld([&](World& world) {
    const auto installed =
        std::find_if(world.installedApps.begin(), world.installedApps.end(),
                     [&](const AppDefinition& app) { return sameBundle(app.bundlePath, path); });
    if (!exists || installed == world.installedApps.end()) {
      logEvent(world, at, "open-url", {url});
      return exists;
    }
    const auto running = std::find_if(
        world.applications.begin(), world.applications.end(),
        [&](const SimApplication& app) { return sameBundle(app.app.bundlePath, path); });
    const std::int32_t pid = running != world.applications.end()
                                 ? running->pid
                                 : launchApplication(world, *installed, at);
    return activateProcess(world, pid, 0, at);
  });
}

void SimWorkspace::activateFileViewerSelecting(const std::vector<std::string>& paths) {
  mac_->record("reveal", paths);
}

std::int32_t SimWorkspace::currentProcessIdentifier() {
  return mac_->withWorld([](const World& world) { return world.programPid; });
}

std::uint32_t SimWorkspace::currentUserIdentifier() {
  return mac_->withWorld([](const World& world) { return world.userId; });
}

void SimWorkspace::setActivationPolicy(ActivationPolicy policy) {
  const double at = now();
  mac_->withWorld([&](World& world) {
    world.activationPolicy = policy;
    logEvent(world, at, "activation-policy",
             {policy == ActivationPolicy::regular ? "regular" : "accessory"});
  });
}

}  // namespace wrenfold::sim

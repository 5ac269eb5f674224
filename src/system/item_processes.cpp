#include "system/item_processes.h"

#include "system/app_bundle.h"

namespace wrenfold {
namespace {

bool liesInside(const std::optional<std::string>& path, const std::optional<std::string>& bundle) {
  return path && bundle && isSameOrInside(*path, *bundle);
}

bool belongsToItem(const RunningApplication& app, const MenuBarItemFields& item,
                   const std::optional<std::string>& topLevelAppURL, ProcessLocation location) {
  return app.processIdentifier == item.pid || app.bundleIdentifier == item.bundleId ||
         liesInside(app.bundlePath, topLevelAppURL) ||
         (location == ProcessLocation::bundleOrExecutable &&
          liesInside(app.executablePath, topLevelAppURL));
}

}  // namespace

std::vector<RunningApplication> runningApplicationsOfItem(
    Workspace& workspace, const MenuBarItemFields& item,
    const std::optional<std::string>& topLevelAppURL, ProcessLocation location) {
  std::vector<RunningApplication> selected;
  for (RunningApplication& app : workspace.runningApplications()) {
    if (belongsToItem(app, item, topLevelAppURL, location)) {
      selected.push_back(std::move(app));
    }
  }
  return selected;
}

void askApplicationsToQuit(Workspace& workspace, const std::vector<RunningApplication>& apps) {
  for (const RunningApplication& app : apps) {
    if (!workspace.terminate(app.processIdentifier)) {
      workspace.forceTerminate(app.processIdentifier);
    }
  }
}

void forceQuitSurvivors(Workspace& workspace, const std::vector<RunningApplication>& apps) {
  for (const RunningApplication& app : apps) {
    // The same program, not another that has taken the number meanwhile.
    const auto now = workspace.runningApplication(app.processIdentifier);
    if (now && !now->isTerminated && now->bundleIdentifier == app.bundleIdentifier &&
        now->executablePath == app.executablePath) {
      workspace.forceTerminate(app.processIdentifier);
    }
  }
}

}  // namespace wrenfold

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/item_record.h"
#include "platform/workspace.h"

namespace wrenfold {

// Where a process may lie to count as part of an item's application.
enum class ProcessLocation { bundle, bundleOrExecutable };

// The running applications that belong to an item: its own process, every process with its
// bundle identifier, and every process whose bundle (or executable, when asked) lies inside the
// top-level application bundle. The whole list is taken before anything is quit.
std::vector<RunningApplication> runningApplicationsOfItem(
    Workspace& workspace, const MenuBarItemFields& item,
    const std::optional<std::string>& topLevelAppURL, ProcessLocation location);

// Asks each application to quit, and forces those the request did not reach.
void askApplicationsToQuit(Workspace& workspace, const std::vector<RunningApplication>& apps);

// Forces every one of the applications that still runs.
void forceQuitSurvivors(Workspace& workspace, const std::vector<RunningApplication>& apps);

}  // namespace wrenfold

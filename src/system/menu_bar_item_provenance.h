#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/item_record.h"
#include "platform/file_system.h"
#include "platform/workspace.h"

namespace wrenfold {

// Why an item is in the menu bar and what can be done about it. File locations are Mac paths.
struct MenuBarItemProvenance {
  std::string originCategory;
  std::string reasonSummary;
  std::string settingsButtonTitle;
  std::string settingsURLString;
  // The outermost application bundle that owns the item's process.
  std::optional<std::string> topLevelAppURL;
  // The process's bundle, else its executable, else the installed application of its bundle
  // identifier.
  std::optional<std::string> executableOrBundleURL;
  // Launch-agent property lists that start the item's program; empty for system components.
  std::vector<std::string> matchingLaunchAgents;
  bool canHolisticallyDisable = false;
  std::string holisticDisableTitle;
  bool canUninstallApp = false;

  friend bool operator==(const MenuBarItemProvenance&, const MenuBarItemProvenance&) = default;
};

// Diagnoses the item from the running applications and the launch-agent files, as they are now:
// a Control Center module, the keyboard Input menu, the Spotlight icon, or else an application,
// explained by its first launch agent, its application bundle or its bare process. Changes
// nothing.
MenuBarItemProvenance diagnoseItemOrigin(Workspace& workspace, FileSystem& files,
                                         const MenuBarItemFields& item);

}  // namespace wrenfold

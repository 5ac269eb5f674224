#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/item_record.h"
#include "platform/platform.h"
#include "platform/user_interface.h"
#include "system/menu_bar_item_provenance.h"

namespace wrenfold {

// Everything an uninstall may move to the Trash, fixed before the user is asked: nothing outside
// it is ever moved.
struct UninstallPlan {
  std::string bundlePath;
  std::string applicationName;  // the bundle's name without ".app"
  std::vector<std::string> launchAgents;
  std::vector<std::string> supportFiles;
  // They run as root: listed with what an administrator would run, never unloaded or moved.
  std::vector<std::string> launchDaemons;
  // What each listed path holds, shown beside it; a path missing here is shown without a size.
  std::map<std::string, std::uintmax_t> sizes;
};

// How the moves went, checked on the disk afterwards.
struct UninstallOutcome {
  // Out of its place: moved now, or gone already.
  bool bundleMoved = false;
  // Launch agents and, when they were to go, support files that are still where they were.
  std::vector<std::string> leftInPlace;
};

// The plan for an item whose provenance has a top-level application bundle.
UninstallPlan planUninstall(FileSystem& files, const MenuBarItemFields& item,
                            const MenuBarItemProvenance& provenance);

// The application's folders and files in the user's Library that exist: Application Support and
// Caches under its bundle identifier and its name, its preferences and its saved state, then its
// sandbox container, the group containers named after it, its HTTP storage, its logs (under
// either name), its WebKit data, its cookies and its application scripts. A name that is not one
// ordinary path component ("", "..", one holding "/") names no folder, so a strange bundle
// identifier can never point the uninstaller at the Library itself or beyond it.
std::vector<std::string> findSupportFiles(FileSystem& files, const std::string& bundleId,
                                          const std::string& applicationName);

// The warning that lists every path the uninstall moves, with the support-files checkbox (ticked)
// when there are any.
AlertRequest uninstallConfirmation(const UninstallPlan& plan);

// Deletes the login items, unloads the launch agents and moves them to the Trash wherever they
// lie, and asks every process of the application to quit. The processes asked, for
// `removeApplicationFiles` to check on.
std::vector<RunningApplication> stopApplication(const Platform& platform,
                                                const MenuBarItemFields& item,
                                                const UninstallPlan& plan);

// Once the processes have had their moment to quit: forces those still running, then moves the
// bundle and, when asked, the support files to the Trash.
UninstallOutcome removeApplicationFiles(const Platform& platform,
                                        const std::vector<RunningApplication>& stopped,
                                        const UninstallPlan& plan, bool includeSupportFiles);

}  // namespace wrenfold

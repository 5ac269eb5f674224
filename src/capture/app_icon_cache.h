#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/image.h"
#include "platform/workspace.h"

namespace wrenfold {

// Control Center, Spotlight, the system UI server and a few sibling applications, whose items
// are drawn with their symbol rather than their application's icon.
bool isDrawnWithSymbol(std::string_view bundleId);

// Application icons by process, for the cells that draw an item's application. Lookups sit on
// the drawing path, so a found icon is kept for good; a miss is never kept, so an application
// that gains an icon (or a reused process number) is looked up afresh. Main thread only.
class AppIconCache {
 public:
  AppIconCache(std::shared_ptr<Workspace> workspace, std::shared_ptr<FileSystem> files);

  // The icon of the application running as `pid`; null when it has none worth drawing: for the
  // applications drawn with their symbol, and one whose bundle declares no icon.
  std::shared_ptr<const Image> fastAppIcon(std::int32_t pid);

  // Forgets the icons of processes that are no longer running: every relaunch brings a new
  // process number, and a program that runs for weeks would keep an icon for each; a number the
  // system hands out again must not show the old application's icon either.
  void forgetExitedProcesses(const std::vector<RunningApplication>& running);

 private:
  std::shared_ptr<const Image> lookUp(std::int32_t pid);
  bool bundleDeclaresNoIcon(const std::string& bundlePath);

  std::shared_ptr<Workspace> workspace_;
  std::shared_ptr<FileSystem> files_;
  std::map<std::int32_t, std::shared_ptr<const Image>> cachedProcessIcons_;
};

}  // namespace wrenfold

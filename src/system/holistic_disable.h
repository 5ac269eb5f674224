#pragma once

#include <string>
#include <vector>

#include "model/item_record.h"
#include "platform/platform.h"
#include "system/menu_bar_item_provenance.h"

namespace wrenfold {

// Hides the keyboard Input menu in both preference scopes and quits its agent, which the system
// starts again without the menu.
void turnOffInputMenu(ExternalTools& tools);

// What switching off an application's auto-start did with the agent files.
struct AutoStartRemoval {
  // File names of the user's own agents now in the Trash, in the order they were found.
  std::vector<std::string> trashedAgents;
  // File names of the user's own agents that could not be moved and so still start at login.
  std::vector<std::string> untrashedAgents;
};

// Deletes the item's login items, unloads every launch agent found for it and moves those in the
// user's home to the Trash (the system-wide ones are only unloaded), then quits every process of
// the application.
AutoStartRemoval removeAutoStartAndQuit(const Platform& platform, const MenuBarItemFields& item,
                                        const MenuBarItemProvenance& provenance);

}  // namespace wrenfold

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/item_record.h"
#include "platform/external_tools.h"
#include "platform/file_system.h"

namespace wrenfold {

// The launch-agent property lists that start the item's program at login: those in the user's
// "Library/LaunchAgents", then those in "/Library/LaunchAgents", each listed once. An agent
// matches when its file name holds one of the item's search tokens (its bundle identifier and
// the tokens of the vendors it belongs to), when its Program or ProgramArguments name the
// top-level application bundle, or when its Label, Program or ProgramArguments hold a token.
// Within one directory the files are taken in name order, so the answer does not depend on the
// order the disk lists them in. Unreadable directories and files match nothing.
std::vector<std::string> findMatchingLaunchAgents(FileSystem& files, const MenuBarItemFields& item,
                                                  const std::optional<std::string>& topLevelAppURL);

// The property lists in "/Library/LaunchDaemons" that match the item as an agent would. They run
// as root: only an administrator can unload or move them.
std::vector<std::string> findMatchingLaunchDaemons(
    FileSystem& files, const MenuBarItemFields& item,
    const std::optional<std::string>& topLevelAppURL);

// "launchctl bootout gui/<uid> <agent>": unloads the agent's job from the user's session. Its
// outcome is not looked at: an agent that was not loaded is no less unloaded.
void bootOutLaunchAgent(ExternalTools& tools, std::uint32_t userId, const std::string& agentPath);

}  // namespace wrenfold

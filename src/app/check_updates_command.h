#pragma once

#include "app/windowed_commands.h"

namespace wrenfold {

int runCheckUpdatesCommand(CliSession& session);

inline const CommandSpec kCheckUpdatesCommand = checkUpdatesCommand(runCheckUpdatesCommand);

}  // namespace wrenfold

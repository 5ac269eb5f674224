#pragma once

#include "app/windowed_commands.h"

namespace wrenfold {

int runScreenshotCommand(CliSession& session);

inline const CommandSpec kScreenshotCommand = screenshotCommand(runScreenshotCommand);

}  // namespace wrenfold

#pragma once

#include "app/cli.h"

namespace wrenfold {

class CliSession;

// "screenshot DIR": the studio window and the desktop of the current simulated Mac, drawn to
// PNG files in DIR (made when missing); prints their paths.
int runScreenshotCommand(CliSession& session);

inline const CommandSpec kScreenshotCommand{
    "screenshot",
    "screenshot DIR", "draw the studio and the simulated desktop to PNG files in DIR", 1,
    {}, runScreenshotCommand, {}, 1};

}  // namespace wrenfold

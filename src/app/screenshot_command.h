#pragma once

#include "cli/cli.h"

namespace wrenfold {

class CliSession;

// "screenshot DIR": the studio window, the desktop of the current simulated Mac and the
// floating app bar, drawn to PNG files in DIR (made when missing); prints their paths. With
// "--simulate-out-of-date" the studio shows a newer release as the application would.
int runScreenshotCommand(CliSession& session);

inline const CommandSpec kScreenshotCommand{
    "screenshot",
    "screenshot DIR [--simulate-out-of-date]",
    "draw the studio, the simulated desktop and the floating bar to PNG files in DIR",
    1,
    {"--simulate-out-of-date"},
    runScreenshotCommand,
    {},
    1};

}  // namespace wrenfold

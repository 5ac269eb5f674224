#pragma once

#include "cli/cli.h"

namespace wrenfold {

class CliSession;

// The commands that need Qt: one draws the windows, the other asks the network through it. Their
// words and help belong to the command line; what runs them is given, since the executable runs
// them through the windowed part it loads only for them (see windowed_part.h).

// "screenshot DIR": the studio window, the desktop of the current simulated Mac and the
// floating app bar, drawn to PNG files in DIR (made when missing); prints their paths. With
// "--simulate-out-of-date" the studio shows a newer release as the application would.
CommandSpec screenshotCommand(int (*run)(CliSession&));

// "check-updates": one check the user asked for, against the maker's host (or the one
// WRENFOLD_UPDATE_BASE_URL names), printing its outcome; "--simulate-out-of-date" shows the
// simulated release without any request.
CommandSpec checkUpdatesCommand(int (*run)(CliSession&));

}  // namespace wrenfold

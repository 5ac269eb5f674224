#pragma once

#include "cli/cli.h"

namespace wrenfold {

class CliSession;

// "check-updates": one check the user asked for, against the maker's host (or the one
// WRENFOLD_UPDATE_BASE_URL names), printing its outcome; "--simulate-out-of-date" shows the
// simulated release without any request.
int runCheckUpdatesCommand(CliSession& session);

inline const CommandSpec kCheckUpdatesCommand{"check-updates",
                                              "check-updates [--simulate-out-of-date]",
                                              "ask the maker's host whether a newer release exists",
                                              0,
                                              {"--simulate-out-of-date"},
                                              runCheckUpdatesCommand};

}  // namespace wrenfold

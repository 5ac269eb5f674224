#pragma once

namespace wrenfold {

class CliSession;

int runWorldCommand(CliSession& session);
int runWorldResetCommand(CliSession& session);
// Plugs the Mac into another main screen while the program runs on it, which follows.
int runWorldScreenCommand(CliSession& session);

}  // namespace wrenfold

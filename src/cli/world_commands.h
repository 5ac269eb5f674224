#pragma once

namespace wrenfold {

class CliSession;

int runWorldCommand(CliSession& session);
int runWorldResetCommand(CliSession& session);

}  // namespace wrenfold

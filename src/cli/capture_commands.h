#pragma once

namespace wrenfold {

class CliSession;

int runStatusCommand(CliSession& session);
int runScanCommand(CliSession& session);
int runCandidatesCommand(CliSession& session);

}  // namespace wrenfold

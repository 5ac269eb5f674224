#pragma once

namespace wrenfold {

class CliSession;

int runPresetsCommand(CliSession& session);
int runConfigCommand(CliSession& session);

}  // namespace wrenfold

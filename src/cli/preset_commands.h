#pragma once

namespace wrenfold {

class CliSession;

int runSelectCommand(CliSession& session);
int runFavoriteCommand(CliSession& session);
int runSavePresetCommand(CliSession& session);

}  // namespace wrenfold

#pragma once

namespace wrenfold {

class CliSession;

int runSelectCommand(CliSession& session);
int runFavoriteCommand(CliSession& session);
int runSavePresetCommand(CliSession& session);
// The preset tied to the main screen's kind of display; with a preset, ties it, with "none"
// unties the screen.
int runDisplayPresetCommand(CliSession& session);

}  // namespace wrenfold

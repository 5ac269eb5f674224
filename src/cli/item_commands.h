#pragma once

namespace wrenfold {

class CliSession;

// Edits of the arrangement and actions on single items, each naming its ITEM by key or by an
// unambiguous part of its label.
int runHideCommand(CliSession& session);
int runShowCommand(CliSession& session);
int runPinCommand(CliSession& session);
int runMoveCommand(CliSession& session);
int runSwapCommand(CliSession& session);
int runResetCommand(CliSession& session);
int runOpenCommand(CliSession& session);
int runQuitCommand(CliSession& session);

}  // namespace wrenfold

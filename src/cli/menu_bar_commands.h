#pragma once

namespace wrenfold {

class CliSession;

// Commands that change the live menu bar as a whole: applying the arrangement, syncing the
// hidden boundary, showing the hidden items for a while, and adding or removing items of Control
// Center and sibling applications.
int runApplyCommand(CliSession& session);
int runSyncCommand(CliSession& session);
int runShowHiddenCommand(CliSession& session);
int runModuleCommand(CliSession& session);
int runAddCommand(CliSession& session);

}  // namespace wrenfold

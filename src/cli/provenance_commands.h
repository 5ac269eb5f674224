#pragma once

namespace wrenfold {

class CliSession;

// Why an item is in the menu bar, and removing what puts it there.
int runWhyCommand(CliSession& session);
int runDisableCommand(CliSession& session);
int runUninstallCommand(CliSession& session);
int runRevealCommand(CliSession& session);

}  // namespace wrenfold

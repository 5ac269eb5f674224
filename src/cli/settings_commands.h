#pragma once

namespace wrenfold {

class CliSession;

// What the studio offers beside the arrangement: the Accessibility permission, System Settings
// panes, and starting the program at login.
int runGrantAccessCommand(CliSession& session);
int runSettingsCommand(CliSession& session);
int runLaunchAtLoginCommand(CliSession& session);

}  // namespace wrenfold

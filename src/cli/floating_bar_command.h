#pragma once

namespace wrenfold {

class CliSession;

// "floating-bar": the badges the floating app bar shows, left to right, and its close button.
int runFloatingBarCommand(CliSession& session);

}  // namespace wrenfold

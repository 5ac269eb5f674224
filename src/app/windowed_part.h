#pragma once

#include <string>

namespace wrenfold {

class CliSession;

// The windowed part of the program (the application with its windows, and the commands that need
// Qt) is a library of its own beside the executable, loaded on first need: a command that prints
// text starts without loading Qt at all. When the library cannot be loaded, these say why on
// standard error and return a failure status.
int runApplicationInWindowedPart(int argc, char** argv, const std::string& dataDirectory);
int runScreenshotInWindowedPart(CliSession& session);
int runCheckUpdatesInWindowedPart(CliSession& session);

}  // namespace wrenfold

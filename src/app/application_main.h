#pragma once

#include <string>

namespace wrenfold {

// The application with its windows: the shell on the simulated Mac kept in `dataDirectory`,
// running in real time, and the desktop window that shows that Mac's menu bar. Returns the
// process's exit status.
int runApplication(int argc, char** argv, const std::string& dataDirectory);

}  // namespace wrenfold

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace wrenfold {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Where the command line keeps its simulated Mac and what it prints to.
struct CliContext {
  std::string dataDirectory;
  std::ostream& out;
  std::ostream& err;
};

// Runs one command; returns the process exit status.
int runCommandLine(const std::vector<std::string>& words, CliContext& context);

// $WRENFOLD_DATA_DIR, or ~/.local/share/wrenfold.
std::string defaultDataDirectory();

}  // namespace wrenfold

#pragma once

#include <cstddef>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace wrenfold {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Where the command line keeps its simulated Mac and what it prints to.
struct CliContext {
  std::string dataDirectory;
  std::ostream& out;
  std::ostream& err;
  // Where a confirmation is asked for; none when standard input is not a terminal.
  std::istream* terminal = nullptr;
};

class CliSession;

// One command of the command line: its words, its one-line help, and what it accepts.
struct CommandSpec {
  std::string_view name;     // one word, or a command and its subcommand ("world reset")
  std::string_view usage;    // "select PRESET"
  std::string_view summary;  // what it does, in a few words
  std::size_t maxPositional;
  std::set<std::string> flags;  // beyond "--json", which every command takes
  int (*run)(CliSession&);
  std::set<std::string> options = {};  // those that take a value ("--scenario FILE")
  std::size_t minPositional = 0;
};

// Runs one command; returns the process exit status. `moreCommands` come from layers above the
// command line's own, such as the ones that draw windows.
int runCommandLine(const std::vector<std::string>& words, CliContext& context,
                   const std::vector<CommandSpec>& moreCommands = {});

// $WRENFOLD_DATA_DIR, or ~/.local/share/wrenfold.
std::string defaultDataDirectory();

}  // namespace wrenfold

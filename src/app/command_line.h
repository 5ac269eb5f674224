#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace wrenfold {

// The words after the program name: a command, its positional arguments and its flags.
struct CommandLine {
  std::string command;
  std::vector<std::string> positional;
  std::set<std::string> flags;  // "--json", "--yes", …

  bool has(const std::string& flag) const { return flags.contains(flag); }
};

CommandLine parseCommandLine(const std::vector<std::string>& words);

}  // namespace wrenfold

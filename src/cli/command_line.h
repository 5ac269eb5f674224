#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace wrenfold {

// The words after the program name: a command, its positional arguments, its flags and its
// options with values.
struct CommandLine {
  std::string command;
  std::vector<std::string> positional;
  std::set<std::string> flags;                 // "--json", "--yes", …
  std::map<std::string, std::string> options;  // "--scenario FILE" or "--scenario=FILE"
  std::optional<std::string> problem;          // an option given without its value

  bool has(const std::string& flag) const { return flags.contains(flag); }
  std::optional<std::string> option(const std::string& name) const;
};

// `valueOptions` are the options that take a value, as the next word or after "=".
CommandLine parseCommandLine(const std::vector<std::string>& words,
                             const std::set<std::string>& valueOptions = {});

}  // namespace wrenfold

#include "app/cli.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>

#include "app/cli_session.h"
#include "app/command_line.h"
#include "app/config_commands.h"

namespace wrenfold {
namespace {

struct CommandSpec {
  std::string_view name;
  std::string_view synopsis;
  std::size_t maxPositional;
  std::set<std::string> flags;  // beyond "--json", which every command takes
  int (*run)(CliSession&);
};

const std::vector<CommandSpec>& commandTable() {
  static const std::vector<CommandSpec> table = {
      {"presets", "presets                 list every preset, marking the active one and favourites",
       0, {}, runPresetsCommand},
      {"config", "config                  show the configuration file and what it holds", 0, {},
       runConfigCommand},
  };
  return table;
}

void printUsage(std::ostream& stream) {
  stream << "usage: wrenfold COMMAND [ARGUMENTS] [--json]\nCommands:\n";
  for (const CommandSpec& spec : commandTable()) stream << "  " << spec.synopsis << '\n';
  stream << "Every command accepts --json and then prints one JSON document.\n";
}

int usageError(CliContext& context, const std::string& message) {
  context.err << "wrenfold: " << message << '\n';
  printUsage(context.err);
  return kExitUsage;
}

// The first flag or argument the command does not take, if any.
std::optional<std::string> firstUnexpectedWord(const CommandSpec& spec, const CommandLine& line) {
  for (const std::string& flag : line.flags) {
    if (flag != "--json" && !spec.flags.contains(flag)) return "unknown option '" + flag + "'";
  }
  if (line.positional.size() > spec.maxPositional) {
    return "unexpected argument '" + line.positional[spec.maxPositional] + "'";
  }
  return std::nullopt;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& words, CliContext& context) {
  CommandLine line = parseCommandLine(words);
  if (line.command.empty() || line.command == "help" || line.has("--help")) {
    printUsage(context.out);
    return 0;
  }
  auto spec = std::ranges::find(commandTable(), line.command, &CommandSpec::name);
  if (spec == commandTable().end()) return usageError(context, "unknown command '" + line.command + "'");
  if (auto problem = firstUnexpectedWord(*spec, line)) return usageError(context, *problem);

  CliSession session(context, std::move(line));
  return spec->run(session);
}

std::string defaultDataDirectory() {
  if (const char* configured = std::getenv("WRENFOLD_DATA_DIR"); configured && *configured) {
    return configured;
  }
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/wrenfold";
}

}  // namespace wrenfold

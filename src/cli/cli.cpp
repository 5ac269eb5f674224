#include "cli/cli.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>

#include "cli/capture_commands.h"
#include "cli/cli_session.h"
#include "cli/command_line.h"
#include "cli/config_commands.h"
#include "cli/floating_bar_command.h"
#include "cli/item_commands.h"
#include "cli/menu_bar_commands.h"
#include "cli/preset_commands.h"
#include "cli/provenance_commands.h"
#include "cli/settings_commands.h"
#include "cli/text_columns.h"
#include "cli/world_commands.h"
#include "shell/core/data_directory_lock.h"

namespace wrenfold {
namespace {

const std::vector<CommandSpec>& builtInCommands() {
  // clang-format off
  static const std::vector<CommandSpec> table = {
      {"presets", "presets",
       "list every preset, marking the active one and favourites",
       0, {}, runPresetsCommand},
      {"config", "config",
       "show the configuration file and what it holds",
       0, {}, runConfigCommand},
      {"status", "status",
       "the captured items right to left, with their flags and counts",
       0, {}, runStatusCommand},
      {"scan", "scan",
       "rescan the menu bar with fresh pictures",
       0, {}, runScanCommand},
      {"candidates", "candidates",
       "the applications and modules that can be added",
       0, {}, runCandidatesCommand},
      {"select", "select PRESET",
       "make a preset active (its id, or part of its name)",
       1, {}, runSelectCommand, {}, 1},
      {"favorite", "favorite PRESET",
       "add a preset to the favourites, or take it off",
       1, {}, runFavoriteCommand, {}, 1},
      {"save-preset", "save-preset NAME [--category C]",
       "save the current arrangement as a preset of your own",
       1, {}, runSavePresetCommand, {"--category"}, 1},
      {"apply", "apply",
       "make the live menu bar look like the arrangement",
       0, {}, runApplyCommand},
      {"sync", "sync",
       "push the hidden items out of sight without reordering",
       0, {}, runSyncCommand},
      {"hide", "hide ITEM",
       "hide an item from the menu bar",
       1, {}, runHideCommand, {}, 1},
      {"show", "show ITEM",
       "bring a hidden item back to the menu bar",
       1, {}, runShowCommand, {}, 1},
      {"pin", "pin ITEM",
       "put an item in the rightmost slot",
       1, {}, runPinCommand, {}, 1},
      {"move", "move ITEM left|right",
       "move an item one place (applied with apply)",
       2, {}, runMoveCommand, {}, 2},
      {"swap", "swap ITEM ITEM",
       "swap two items (applied with apply)",
       2, {}, runSwapCommand, {}, 2},
      {"show-hidden", "show-hidden [--for SECONDS]",
       "bring the hidden items back on the menu bar for a while (10 s), then hide them again",
       0, {}, runShowHiddenCommand, {"--for"}},
      {"display-preset", "display-preset [PRESET|none]",
       "the preset applied whenever the main screen is like this one, or tie one",
       1, {}, runDisplayPresetCommand},
      {"reset", "reset",
       "forget unapplied moves: take the live menu bar order",
       0, {}, runResetCommand},
      {"open", "open ITEM",
       "open an item's menu",
       1, {}, runOpenCommand, {}, 1},
      {"quit", "quit ITEM",
       "quit the application behind an item",
       1, {}, runQuitCommand, {}, 1},
      {"module", "module KEY on|off",
       "show or hide a Control Center module",
       2, {}, runModuleCommand, {}, 2},
      {"add", "add CANDIDATE",
       "launch a sibling app or show a module (see candidates)",
       1, {}, runAddCommand, {}, 1},
      {"why", "why ITEM",
       "why an item is in the menu bar, and what can be done about it",
       1, {}, runWhyCommand, {}, 1},
      {"disable", "disable ITEM",
       "switch off what starts an item (login item, launch agents, module)",
       1, {}, runDisableCommand, {}, 1},
      {"uninstall", "uninstall ITEM [--yes] [--keep-support-files]",
       "move an item's application and its agents to the Trash, or finish one cut short",
       1, {"--yes", "--keep-support-files"}, runUninstallCommand, {}, 1},
      {"reveal", "reveal ITEM [--agents]",
       "show an item's application, or its launch agents, in Finder",
       1, {"--agents"}, runRevealCommand, {}, 1},
      {"grant-access", "grant-access",
       "ask for the Accessibility permission that apply needs",
       0, {}, runGrantAccessCommand},
      {"settings", "settings PANE",
       "open System Settings: accessibility, control-center or login-items",
       1, {}, runSettingsCommand, {}, 1},
      {"launch-at-login", "launch-at-login [on|off]",
       "whether the program starts at login, or switch it",
       1, {}, runLaunchAtLoginCommand},
      {"floating-bar", "floating-bar",
       "the pinned items the floating app bar shows, left to right",
       0, {}, runFloatingBarCommand},
      {"world", "world",
       "the simulated menu bar right to left and the latest events",
       0, {}, runWorldCommand},
      {"world screen", "world screen WIDTHxHEIGHT [--notch|--no-notch]",
       "plug the simulated Mac into another main screen; the program follows",
       1, {"--notch", "--no-notch"}, runWorldScreenCommand, {}, 1},
      {"world reset", "world reset [--scenario FILE]",
       "start the simulated Mac afresh from the default or FILE",
       0, {}, runWorldResetCommand, {"--scenario"}},
  };
  // clang-format on
  return table;
}

using CommandTable = std::vector<CommandSpec>;

std::set<std::string> valueOptions(const CommandTable& table) {
  std::set<std::string> options;
  for (const CommandSpec& spec : table) options.insert(spec.options.begin(), spec.options.end());
  return options;
}

const CommandSpec* findSpec(const CommandTable& table, std::string_view name) {
  auto spec = std::ranges::find(table, name, &CommandSpec::name);
  return spec == table.end() ? nullptr : &*spec;
}

// A command of two words ("world reset") wins over its first word with an argument.
const CommandSpec* findCommand(const CommandTable& table, CommandLine& line) {
  if (!line.positional.empty()) {
    const std::string twoWords = line.command + " " + line.positional.front();
    if (const CommandSpec* spec = findSpec(table, twoWords)) {
      line.command = twoWords;
      line.positional.erase(line.positional.begin());
      return spec;
    }
  }
  return findSpec(table, line.command);
}

void printUsage(std::ostream& stream, const CommandTable& table) {
  stream << "usage: wrenfold COMMAND [ARGUMENTS] [--json]\nCommands:\n";
  for (const CommandSpec& spec : table) {
    stream << "  " << paddedColumn(spec.usage, 34) << spec.summary << '\n';
  }
  stream << "ITEM is an item's key or an unambiguous part of its label (see status).\n"
            "Every command accepts --json and then prints one JSON document.\n"
            "Exit status: 0 done, 1 the operation could not be done, 2 bad usage.\n";
}

int usageError(CliContext& context, const std::string& message) {
  context.err << "wrenfold: " << message << " (wrenfold help lists the commands)\n";
  return kExitUsage;
}

// The first flag or argument the command does not take, if any.
std::optional<std::string> firstUnexpectedWord(const CommandSpec& spec, const CommandLine& line) {
  for (const std::string& flag : line.flags) {
    if (flag != "--json" && !spec.flags.contains(flag)) return "unknown option '" + flag + "'";
  }
  for (const auto& [option, value] : line.options) {
    if (!spec.options.contains(option)) return "unknown option '" + option + "'";
  }
  if (line.positional.size() < spec.minPositional) return "missing argument";
  if (line.positional.size() > spec.maxPositional) {
    return "unexpected argument '" + line.positional[spec.maxPositional] + "'";
  }
  return std::nullopt;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& words, CliContext& context,
                   const std::vector<CommandSpec>& moreCommands) {
  CommandTable table = builtInCommands();
  table.insert(table.end(), moreCommands.begin(), moreCommands.end());
  CommandLine line = parseCommandLine(words, valueOptions(table));
  if (line.command.empty() || line.command == "help") {
    printUsage(context.out, table);
    return 0;
  }
  const CommandSpec* spec = findCommand(table, line);
  if (spec == nullptr) return usageError(context, "unknown command '" + line.command + "'");
  if (line.has("--help")) {
    context.out << "usage: wrenfold " << spec->usage << " [--json]\n  " << spec->summary << '\n';
    return 0;
  }
  if (line.problem) return usageError(context, *line.problem);
  if (auto problem = firstUnexpectedWord(*spec, line)) return usageError(context, *problem);

  auto lock = DataDirectoryLock::take(context.dataDirectory, DataDirectoryLock::Holder::command,
                                      kDataDirectoryLockPatience);
  if (const std::string* why = std::get_if<std::string>(&lock)) {
    context.err << "wrenfold: " << *why << '\n';
    return kExitFailure;
  }
  CliSession session(context, std::move(line));
  try {
    const int status = spec->run(session);
    session.saveWorld();
    return status;
  } catch (const CliFailure& failure) {
    context.err << "wrenfold: " << failure.what() << '\n';
    return kExitFailure;
  }
}

std::string defaultDataDirectory() {
  if (const char* configured = std::getenv("WRENFOLD_DATA_DIR"); configured && *configured) {
    return configured;
  }
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/wrenfold";
}

}  // namespace wrenfold

#include "cli/preset_commands.h"

#include <optional>
#include <ostream>

#include "cli/cli.h"
#include "cli/cli_session.h"
#include "cli/named_choice.h"
#include "cli/status_report.h"
#include "store/preset_views.h"

namespace wrenfold {
namespace {

std::optional<MenuBarPreset> chosenPreset(CliSession& session) {
  const std::vector<MenuBarPreset> presets = allPresets(session.store().config());
  const NamedChoices<MenuBarPreset> choices{
      "preset", "presets", presets, [](const MenuBarPreset& preset) { return preset.id; },
      [](const MenuBarPreset& preset) { return preset.name; }};
  return chooseNamed(choices, session.line().positional.front(), session.err());
}

}  // namespace

int runSelectCommand(CliSession& session) {
  auto preset = chosenPreset(session);
  if (!preset) return kExitUsage;
  return printReport(session, runStoreOperation(session, [&](WrenfoldStore& store) {
                       store.selectPreset(*preset);
                     }));
}

int runFavoriteCommand(CliSession& session) {
  auto preset = chosenPreset(session);
  if (!preset) return kExitUsage;
  return printReport(session, runStoreOperation(session, [&](WrenfoldStore& store) {
                       store.toggleFavoritePreset(*preset);
                     }));
}

int runSavePresetCommand(CliSession& session) {
  const std::string& name = session.line().positional.front();
  const std::string category = session.line().option("--category").value_or("Custom");
  OperationReport report = runStoreOperation(
      session, [&](WrenfoldStore& store) { store.saveCurrentAsCustomPreset(name, category); });
  if (report.messages.empty()) {
    session.err() << "wrenfold: a preset needs a name that is not only spaces\n";
    return kExitUsage;
  }
  return printReport(session, report);
}

}  // namespace wrenfold

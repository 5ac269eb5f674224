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

std::string tieLine(const WrenfoldStore& store, const DisplayKind& display) {
  const DisplayPreset* tie = store.presetTiedToCurrentDisplay();
  if (!tie) return "Main screen " + displayKindName(display) + ": no preset";
  const std::optional<MenuBarPreset> preset = presetWithId(store.config(), tie->presetId);
  return "Main screen " + displayKindName(display) + ": " + tie->presetId +
         (preset ? "  " + preset->name : " (no such preset any more)");
}

}  // namespace

int runDisplayPresetCommand(CliSession& session) {
  const std::optional<DisplayKind> display = session.store().currentDisplay();
  if (!display) {
    session.err() << "wrenfold: the simulated Mac has no screen\n";
    return kExitFailure;
  }
  if (session.line().positional.empty()) {
    session.out() << tieLine(session.store(), *display) << '\n';
    return 0;
  }
  std::string presetId;
  if (session.line().positional.front() != "none") {
    auto preset = chosenPreset(session);
    if (!preset) return kExitUsage;
    presetId = preset->id;
  }
  return printReport(session, runStoreOperation(session, [&](WrenfoldStore& store) {
                       store.tiePresetToCurrentDisplay(presetId);
                     }));
}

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

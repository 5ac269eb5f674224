#include "cli/menu_bar_commands.h"

#include <optional>
#include <ostream>
#include <set>

#include "base/ascii_case.h"
#include "cli/cli.h"
#include "cli/cli_session.h"
#include "cli/named_choice.h"
#include "cli/status_report.h"

namespace wrenfold {
namespace {

int runApply(CliSession& session, bool onlySyncSpacerBoundary) {
  return printReport(session, runStoreOperation(session, [&](WrenfoldStore& store) {
                       store.applyTargetPresentationToSystemMenuBar(onlySyncSpacerBoundary);
                     }));
}

// Control Center's modules that can be shown or hidden: those the studio offers and those the
// menu bar shows now. The clock and Control Center itself always stay.
std::set<std::string> switchableModuleKeys(const WrenfoldStore& store) {
  std::set<std::string> keys;
  for (const AddableMenuBarCandidate& candidate : store.addableCandidates()) {
    if (candidate.controlCenterKey) keys.insert(*candidate.controlCenterKey);
  }
  for (const MenuBarItemRecord& item : store.items()) {
    if (item->controlCenterDefaultsKey) keys.insert(*item->controlCenterDefaultsKey);
  }
  keys.erase("Clock");
  keys.erase("ControlCenter");
  return keys;
}

std::optional<std::string> chosenModuleKey(CliSession& session) {
  const std::string& wanted = session.line().positional.front();
  const std::set<std::string> keys = switchableModuleKeys(session.store());
  for (const std::string& key : keys) {
    if (asciiLowercased(key) == asciiLowercased(wanted)) return key;
  }
  session.err() << "wrenfold: '" << wanted
                << "' is not a Control Center module that can be switched; these can:\n";
  for (const std::string& key : keys) session.err() << "  " << key << '\n';
  return std::nullopt;
}

}  // namespace

int runApplyCommand(CliSession& session) { return runApply(session, false); }

int runSyncCommand(CliSession& session) { return runApply(session, true); }

int runModuleCommand(CliSession& session) {
  const std::string& state = session.line().positional.at(1);
  if (state != "on" && state != "off") {
    session.err() << "wrenfold: module takes on or off, not '" << state << "'\n";
    return kExitUsage;
  }
  auto key = chosenModuleKey(session);
  if (!key) return kExitUsage;
  return printReport(session, runStoreOperation(session, [&](WrenfoldStore& store) {
                       store.setControlCenterModuleVisible(*key, state == "on");
                     }));
}

int runAddCommand(CliSession& session) {
  const NamedChoices<AddableMenuBarCandidate> choices{
      "candidate", "candidates", session.store().addableCandidates(),
      [](const AddableMenuBarCandidate& candidate) { return candidate.id; },
      [](const AddableMenuBarCandidate& candidate) { return candidate.title; }};
  auto candidate = chooseNamed(choices, session.line().positional.front(), session.err());
  if (!candidate) return kExitUsage;
  // The studio's add control toggles a module that is already there; adding never removes.
  if (candidate->isCurrentlyActive) {
    return printReport(session, {{"'" + candidate->title + "' is already in the menu bar"}});
  }
  return printReport(session, runStoreOperation(session, [&](WrenfoldStore& store) {
                       store.launchOrAddCandidate(*candidate);
                     }));
}

}  // namespace wrenfold

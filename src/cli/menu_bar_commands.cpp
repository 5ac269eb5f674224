#include "cli/menu_bar_commands.h"

#include <charconv>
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

// The longest a reveal may last: long enough to reach any item, short enough that a mistyped
// number does not leave the bar uncovered for a day.
constexpr double kLongestRevealSeconds = 3600;

std::optional<double> revealSeconds(CliSession& session) {
  const std::optional<std::string> given = session.line().option("--for");
  if (!given) return kHiddenItemsShownSeconds;
  double seconds = 0;
  const auto [end, error] = std::from_chars(given->data(), given->data() + given->size(), seconds);
  if (error != std::errc() || end != given->data() + given->size() || !(seconds > 0) ||
      seconds > kLongestRevealSeconds) {
    session.err() << "wrenfold: --for takes a number of seconds above 0 and at most 3600, not '"
                  << *given << "'\n";
    return std::nullopt;
  }
  return seconds;
}

}  // namespace

int runShowHiddenCommand(CliSession& session) {
  const std::optional<double> seconds = revealSeconds(session);
  if (!seconds) return kExitUsage;
  const int status = printReport(session, runStoreOperation(session, [&](WrenfoldStore& store) {
                                   store.showHiddenItems(*seconds);
                                 }));
  const MenuBarApplier::RevealReport& reveal = session.store().lastReveal();
  const bool nothingToShow = reveal.hidden == 0;
  return status == 0 && (nothingToShow || (reveal.shown > 0 && reveal.hiddenAgain)) ? 0
                                                                                    : kExitFailure;
}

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

#include "cli/provenance_commands.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/chosen_item.h"
#include "cli/cli.h"
#include "cli/cli_session.h"
#include "cli/status_report.h"
#include "model/item_labels.h"
#include "system/app_bundle.h"
#include "system/uninstall_journal.h"

namespace wrenfold {
namespace {

using nlohmann::json;

json optionalText(const std::optional<std::string>& text) {
  return text ? json(*text) : json(nullptr);
}

// A launch agent of the user's own still in place starts the item again at the next login; the
// ones outside the home are only unloaded, as the message says.
bool startsAgainAtLogin(CliSession& session, const MenuBarItemRecord& item) {
  const std::string home = session.platform().files->homeDirectory();
  bool remains = false;
  for (const std::string& agent :
       session.store().itemActions().diagnoseItemOrigin(item).matchingLaunchAgents) {
    if (!isSameOrInside(agent, home)) continue;
    session.err() << "wrenfold: " << agent << " is still in place and starts it again at login\n";
    remains = true;
  }
  return remains;
}

json provenanceToJson(const MenuBarItemRecord& item, const MenuBarItemProvenance& origin) {
  return {{"id", item->id},
          {"displayLabel", displayLabel(item)},
          {"originCategory", origin.originCategory},
          {"reasonSummary", origin.reasonSummary},
          {"settingsButtonTitle", origin.settingsButtonTitle},
          {"settingsURLString", origin.settingsURLString},
          {"topLevelAppURL", optionalText(origin.topLevelAppURL)},
          {"executableOrBundleURL", optionalText(origin.executableOrBundleURL)},
          {"matchingLaunchAgents", origin.matchingLaunchAgents},
          {"canHolisticallyDisable", origin.canHolisticallyDisable},
          {"holisticDisableTitle", origin.holisticDisableTitle},
          {"canUninstallApp", origin.canUninstallApp}};
}

void printProvenance(std::ostream& out, const MenuBarItemRecord& item,
                     const MenuBarItemProvenance& origin) {
  out << displayLabel(item) << " (" << item->id << ")\n"
      << origin.originCategory << '\n'
      << origin.reasonSummary << "\n\n"
      << "Settings:   " << origin.settingsButtonTitle << "  " << origin.settingsURLString << '\n';
  if (origin.topLevelAppURL) out << "Bundle:     " << *origin.topLevelAppURL << '\n';
  if (origin.executableOrBundleURL && origin.executableOrBundleURL != origin.topLevelAppURL) {
    out << "Program:    " << *origin.executableOrBundleURL << '\n';
  }
  for (const std::string& agent : origin.matchingLaunchAgents)
    out << "Agent:      " << agent << '\n';
  out << "Disable:    "
      << (origin.canHolisticallyDisable ? origin.holisticDisableTitle + " (wrenfold disable)"
                                        : std::string("not possible"))
      << '\n'
      << "Uninstall:  "
      << (origin.canUninstallApp ? "possible (wrenfold uninstall)" : "not possible") << '\n';
}

int runUninstall(CliSession& session, const std::string& bundlePath,
                 const std::function<void(WrenfoldStore&)>& uninstall) {
  const OperationReport report = runStoreOperation(session, uninstall);
  if (report.messages.empty()) {
    if (!session.line().has("--yes") && !session.hasTerminal()) {
      session.err() << "wrenfold: nothing was moved: confirm on a terminal, or pass --yes\n";
      return kExitUsage;
    }
    session.err() << "wrenfold: cancelled; nothing was moved\n";
    return kExitFailure;
  }
  const int status = printReport(session, report);
  // The bundle is looked for again: only its absence makes the uninstall done.
  if (status == 0 && session.platform().files->fileExists(bundlePath)) {
    session.err() << "wrenfold: " << bundlePath << " is still in place\n";
    return kExitFailure;
  }
  return status;
}

}  // namespace

int runWhyCommand(CliSession& session) {
  auto item = chosenItem(session, 0);
  if (!item) return kExitUsage;
  const MenuBarItemProvenance origin = session.store().itemActions().diagnoseItemOrigin(*item);
  if (session.wantsJson()) {
    session.out() << provenanceToJson(*item, origin).dump(2) << '\n';
  } else {
    printProvenance(session.out(), *item, origin);
  }
  return 0;
}

int runDisableCommand(CliSession& session) {
  auto item = chosenItem(session, 0);
  if (!item) return kExitUsage;
  const MenuBarItemProvenance origin = session.store().itemActions().diagnoseItemOrigin(*item);
  if (!origin.canHolisticallyDisable) {
    session.err() << "wrenfold: '" << displayLabel(*item)
                  << "' cannot be switched off: " << origin.originCategory << '\n';
    return kExitFailure;
  }
  const int status = printReport(session, runStoreOperation(session, [&](WrenfoldStore& store) {
                                   store.itemActions().disableAutoStart(*item);
                                 }));
  return status == 0 && startsAgainAtLogin(session, *item) ? kExitFailure : status;
}

int runUninstallCommand(CliSession& session) {
  if (const auto pending = session.store().itemActions().interruptedUninstall();
      pending && namesPendingUninstall(*pending, session.line().positional.at(0))) {
    return runUninstall(session, pending->bundlePath, [](WrenfoldStore& store) {
      store.itemActions().finishInterruptedUninstall();
    });
  }
  auto item = chosenItem(session, 0);
  if (!item) return kExitUsage;
  const MenuBarItemProvenance origin = session.store().itemActions().diagnoseItemOrigin(*item);
  if (!origin.canUninstallApp) {
    session.err() << "wrenfold: '" << displayLabel(*item)
                  << "' cannot be uninstalled: " << origin.originCategory << '\n';
    return kExitFailure;
  }
  return runUninstall(session, *origin.topLevelAppURL, [&](WrenfoldStore& store) {
    store.itemActions().promptAndUninstallApp(*item);
  });
}

int runRevealCommand(CliSession& session) {
  auto item = chosenItem(session, 0);
  if (!item) return kExitUsage;
  const bool agents = session.line().has("--agents");
  const OperationReport report = runStoreOperation(session, [&](WrenfoldStore& store) {
    agents ? store.itemActions().revealLaunchAgentInFinder(*item)
           : store.itemActions().revealAppInFinder(*item);
  });
  if (report.messages.empty()) {
    session.err() << "wrenfold: no launch agent starts '" << displayLabel(*item) << "'\n";
    return kExitFailure;
  }
  return printReport(session, report);
}

}  // namespace wrenfold

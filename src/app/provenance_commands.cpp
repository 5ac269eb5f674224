#include "app/provenance_commands.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "app/chosen_item.h"
#include "app/cli.h"
#include "app/cli_session.h"
#include "app/status_report.h"
#include "model/item_labels.h"

namespace wrenfold {
namespace {

using nlohmann::json;

json optionalText(const std::optional<std::string>& text) {
  return text ? json(*text) : json(nullptr);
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
  for (const std::string& agent : origin.matchingLaunchAgents) out << "Agent:      " << agent << '\n';
  out << "Disable:    "
      << (origin.canHolisticallyDisable ? origin.holisticDisableTitle + " (wrenfold disable)"
                                        : std::string("not possible"))
      << '\n'
      << "Uninstall:  " << (origin.canUninstallApp ? "possible (wrenfold uninstall)" : "not possible")
      << '\n';
}

}  // namespace

int runWhyCommand(CliSession& session) {
  auto item = chosenItem(session, 0);
  if (!item) return kExitUsage;
  const MenuBarItemProvenance origin = session.store().diagnoseItemOrigin(*item);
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
  const MenuBarItemProvenance origin = session.store().diagnoseItemOrigin(*item);
  if (!origin.canHolisticallyDisable) {
    session.err() << "wrenfold: '" << displayLabel(*item)
                  << "' cannot be switched off: " << origin.originCategory << '\n';
    return kExitFailure;
  }
  return printReport(session, runStoreOperation(session, [&](WrenfoldStore& store) {
                       store.disableItemHolistically(*item);
                     }));
}

int runUninstallCommand(CliSession& session) {
  auto item = chosenItem(session, 0);
  if (!item) return kExitUsage;
  const MenuBarItemProvenance origin = session.store().diagnoseItemOrigin(*item);
  if (!origin.canUninstallApp) {
    session.err() << "wrenfold: '" << displayLabel(*item)
                  << "' cannot be uninstalled: " << origin.originCategory << '\n';
    return kExitFailure;
  }
  const OperationReport report = runStoreOperation(
      session, [&](WrenfoldStore& store) { store.promptAndUninstallApp(*item); });
  if (report.messages.empty()) {
    if (!session.line().has("--yes") && !session.hasTerminal()) {
      session.err() << "wrenfold: nothing was moved: confirm on a terminal, or pass --yes\n";
      return kExitUsage;
    }
    session.err() << "wrenfold: cancelled; nothing was moved\n";
    return kExitFailure;
  }
  return printReport(session, report);
}

int runRevealCommand(CliSession& session) {
  auto item = chosenItem(session, 0);
  if (!item) return kExitUsage;
  const bool agents = session.line().has("--agents");
  const OperationReport report = runStoreOperation(session, [&](WrenfoldStore& store) {
    agents ? store.revealLaunchAgentInFinder(*item) : store.revealAppInFinder(*item);
  });
  if (report.messages.empty()) {
    session.err() << "wrenfold: no launch agent starts '" << displayLabel(*item) << "'\n";
    return kExitFailure;
  }
  return printReport(session, report);
}

}  // namespace wrenfold

#include "cli/item_commands.h"

#include <optional>
#include <ostream>

#include "cli/chosen_item.h"
#include "cli/cli.h"
#include "cli/cli_session.h"
#include "cli/status_report.h"
#include "model/item_labels.h"
#include "store/hidden_rules.h"

namespace wrenfold {
namespace {

using ItemOperation = std::function<void(WrenfoldStore&, const MenuBarItemRecord&)>;

std::string quoted(const MenuBarItemRecord& item) { return "'" + displayLabel(item) + "'"; }

// Why an edit left the item as it was: fixed items never move; anything else is `otherwise`.
std::string editRefusal(const MenuBarItemRecord& item, const std::string& otherwise) {
  if (isFixedRightSystemItem(item)) {
    return quoted(item) + " stays at the right end of the menu bar and cannot be moved or hidden";
  }
  return otherwise;
}

// Runs the operation on the named item and prints what the store said; when the store did not
// take it up, the refusal goes to the error stream instead.
int runOnItem(CliSession& session, const ItemOperation& operation,
              const std::function<std::string(const MenuBarItemRecord&)>& refusal) {
  auto item = chosenItem(session, 0);
  if (!item) return kExitUsage;
  OperationReport report =
      runStoreOperation(session, [&](WrenfoldStore& store) { operation(store, *item); });
  if (report.messages.empty()) {
    session.err() << "wrenfold: " << refusal(*item) << '\n';
    return kExitFailure;
  }
  return printReport(session, report);
}

// Hiding and showing both toggle; asking for the state the item is already in changes nothing.
int runHideToggle(CliSession& session, bool hide) {
  auto item = chosenItem(session, 0);
  if (!item) return kExitUsage;
  WrenfoldStore& store = session.store();
  if (!isFixedRightSystemItem(*item) && store.isHiddenInTarget(*item) == hide) {
    return printReport(session,
                       {{quoted(*item) + (hide ? " is already hidden" : " is not hidden")}});
  }
  return runOnItem(
      session, [](WrenfoldStore& s, const MenuBarItemRecord& i) { s.toggleHideItem(i); },
      [](const MenuBarItemRecord& i) { return editRefusal(i, quoted(i) + " was left as it is"); });
}

}  // namespace

int runHideCommand(CliSession& session) { return runHideToggle(session, true); }

int runShowCommand(CliSession& session) { return runHideToggle(session, false); }

int runPinCommand(CliSession& session) {
  return runOnItem(
      session, [](WrenfoldStore& s, const MenuBarItemRecord& i) { s.moveItemToRightmostSlot(i); },
      [](const MenuBarItemRecord& i) { return editRefusal(i, quoted(i) + " was left as it is"); });
}

int runMoveCommand(CliSession& session) {
  const std::string& direction = session.line().positional.at(1);
  if (direction != "left" && direction != "right") {
    session.err() << "wrenfold: move takes left or right, not '" << direction << "'\n";
    return kExitUsage;
  }
  const bool moveRight = direction == "right";
  return runOnItem(
      session,
      [&](WrenfoldStore& s, const MenuBarItemRecord& i) {
        s.moveItemHorizontally(i, moveRight, true);
      },
      [&](const MenuBarItemRecord& i) {
        return editRefusal(i, quoted(i) + " cannot move further " + direction +
                                  ": it is at the end of the visible items, or hidden");
      });
}

int runSwapCommand(CliSession& session) {
  auto first = chosenItem(session, 0);
  auto second = first ? chosenItem(session, 1) : std::nullopt;
  if (!first || !second) return kExitUsage;
  OperationReport report = runStoreOperation(session, [&](WrenfoldStore& store) {
    store.swapTwoItems(*first, *second, (*first)->id, true);
  });
  if (report.messages.empty()) {
    const MenuBarItemRecord& fixed = isFixedRightSystemItem(*first) ? *first : *second;
    session.err() << "wrenfold: "
                  << editRefusal(fixed, quoted(*first) + " and " + quoted(*second) +
                                            " cannot be swapped with each other")
                  << '\n';
    return kExitFailure;
  }
  return printReport(session, report);
}

int runResetCommand(CliSession& session) {
  return printReport(session, runStoreOperation(session, [](WrenfoldStore& store) {
                       store.resetToLiveMenuBarOrder();
                     }));
}

int runOpenCommand(CliSession& session) {
  return runOnItem(
      session,
      [](WrenfoldStore& s, const MenuBarItemRecord& i) { s.itemActions().triggerMenuBarItem(i); },
      [](const MenuBarItemRecord& i) {
        return quoted(i) +
               " cannot be opened: it is off the menu bar and its application is not running";
      });
}

int runQuitCommand(CliSession& session) {
  return runOnItem(
      session,
      [](WrenfoldStore& s, const MenuBarItemRecord& i) { s.itemActions().quitMenuBarApp(i); },
      [](const MenuBarItemRecord& i) {
        return quoted(i) + " belongs to no running application that can be quit";
      });
}

}  // namespace wrenfold

#include "cli/status_report.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli.h"
#include "cli/cli_session.h"

namespace wrenfold {

OperationReport runStoreOperation(CliSession& session,
                                  const std::function<void(WrenfoldStore&)>& operation) {
  WrenfoldStore& store = session.store();
  OperationReport report;
  const auto listener = store.subscribe([&](const StoreChanges& changes) {
    const std::string& message = store.statusMessage();
    if (changes.contains(StoreField::statusMessage) &&
        (report.messages.empty() || report.messages.back() != message)) {
      report.messages.push_back(message);
    }
  });
  const int runsBefore = store.arrangementRuns();
  const int failedSavesBefore = store.failedConfigSaves();
  operation(store);
  session.settle();
  store.unsubscribe(listener);
  report.arrangementNotReached =
      store.arrangementRuns() != runsBefore && !store.lastArrangementReached();
  report.notSaved = store.failedConfigSaves() != failedSavesBefore;
  return report;
}

int printReport(CliSession& session, const OperationReport& report) {
  const WrenfoldStore& store = session.store();
  if (session.wantsJson()) {
    session.out() << nlohmann::json{{"messages", report.messages},
                                    {"statusMessage", store.statusMessage()},
                                    {"activePresetId", store.config().activePresetId},
                                    {"arrangementReached", !report.arrangementNotReached},
                                    {"saved", !report.notSaved}}
                         .dump(2)
                  << '\n';
  } else {
    for (const std::string& message : report.messages) session.out() << message << '\n';
  }
  if (report.notSaved) {
    session.err() << "wrenfold: the change was not saved: could not write " << store.configURL()
                  << '\n';
  }
  if (report.arrangementNotReached) {
    session.err() << "wrenfold: the menu bar is not as the arrangement says: "
                  << store.statusMessage() << '\n';
  }
  return report.notSaved || report.arrangementNotReached ? kExitFailure : 0;
}

}  // namespace wrenfold

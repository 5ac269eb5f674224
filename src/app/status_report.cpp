#include "app/status_report.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "app/cli_session.h"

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
  operation(store);
  session.settle();
  store.unsubscribe(listener);
  return report;
}

int printReport(CliSession& session, const OperationReport& report) {
  const WrenfoldStore& store = session.store();
  if (session.wantsJson()) {
    session.out() << nlohmann::json{{"messages", report.messages},
                                    {"statusMessage", store.statusMessage()},
                                    {"activePresetId", store.config().activePresetId}}
                         .dump(2)
                  << '\n';
    return 0;
  }
  for (const std::string& message : report.messages) session.out() << message << '\n';
  return 0;
}

}  // namespace wrenfold

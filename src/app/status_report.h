#pragma once

#include <functional>
#include <string>

#include "store/wrenfold_store.h"

namespace wrenfold {

class CliSession;

// What one store operation did: every status message it wrote, in order, until the work it
// scheduled (an apply, a delayed rescan) had run to its end.
// An operation that does not apply to its item writes none.
struct OperationReport {
  std::vector<std::string> messages;
};

// Runs `operation` on the session's store and lets the Mac settle afterwards.
OperationReport runStoreOperation(CliSession& session,
                                  const std::function<void(WrenfoldStore&)>& operation);

// Prints the messages, one per line; with --json one document holding them, the last one as
// "statusMessage" and the active preset. Returns the command's exit status, 0.
int printReport(CliSession& session, const OperationReport& report);

}  // namespace wrenfold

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
  // An apply the operation asked for (a full one, or the sync after hiding or showing an item)
  // ended with the menu bar not as the arrangement says, or could not start.
  bool arrangementNotReached = false;
  // The configuration could not be written: the edit is not on disk.
  bool notSaved = false;
};

// Runs `operation` on the session's store and lets the Mac settle afterwards.
OperationReport runStoreOperation(CliSession& session,
                                  const std::function<void(WrenfoldStore&)>& operation);

// Prints the messages, one per line; with --json one document holding them, the last one as
// "statusMessage", the active preset, whether the arrangement was reached and whether the edit
// was saved. Returns the command's exit status: 0, or 1 when an apply did not reach the
// arrangement or the edit could not be saved.
int printReport(CliSession& session, const OperationReport& report);

}  // namespace wrenfold

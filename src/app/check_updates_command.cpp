#include "app/check_updates_command.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli_session.h"
#include "platform/host/host_network.h"
#include "platform/host/qt_runtime.h"
#include "platform/sim/sim_network.h"
#include "update/update_checker.h"

namespace wrenfold {
namespace {

constexpr int kSettleIntervalMs = 10;

// The command line's Mac has no network of its own; the check uses this machine's.
Platform platformWithNetwork(CliSession& session) {
  Platform platform = session.platform();
  platform.network =
      std::make_shared<sim::SimNetwork>(std::make_shared<host::HostNetwork>(), session.sharedMac());
  return platform;
}

// Answers arrive on this thread's event loop, and the checker's own steps on the simulated
// Mac's main queue; both run until the check has finished.
void waitForCheck(CliSession& session, UpdateChecker& checker) {
  QEventLoop loop;
  bool finished = false;
  checker.checkForUpdates(false, [&] { finished = true; });
  QTimer settling;
  QObject::connect(&settling, &QTimer::timeout, [&] {
    session.settle();
    if (finished) loop.quit();
  });
  settling.start(kSettleIntervalMs);
  loop.exec();
}

void printOutcome(CliSession& session, const UpdateChecker& checker) {
  if (session.wantsJson()) {
    nlohmann::json document = {{"currentVersion", checker.currentVersion()},
                               {"isOutOfDate", checker.isOutOfDate()},
                               {"updateStatusText", checker.updateStatusText()}};
    if (checker.availableVersion()) {
      document["availableVersion"] = *checker.availableVersion();
      document["updateNotes"] = checker.updateNotes();
      document["updateDownloadURL"] = checker.updateDownloadURL();
    }
    session.out() << document.dump(2) << '\n';
    return;
  }
  session.out() << checker.updateStatusText() << '\n';
  if (checker.isOutOfDate()) {
    session.out() << checker.updateNotes() << '\n' << checker.updateDownloadURL() << '\n';
  }
}

}  // namespace

int runCheckUpdatesCommand(CliSession& session) {
  const auto application = applicationForCommand();
  const std::vector<std::string> flags(session.line().flags.begin(), session.line().flags.end());
  const auto checker = UpdateChecker::createWithoutAutomaticChecks(
      platformWithNetwork(session), updateSettingsFromLaunch(flags, processEnvironment()));
  waitForCheck(session, *checker);
  printOutcome(session, *checker);
  return checker->lastCheckReachedARelease() ? 0 : kExitFailure;
}

}  // namespace wrenfold

#include "app/application_main.h"

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <iostream>
#include <memory>

#include "desktop/desktop_menu_bar_view.h"
#include "desktop/world_change_watch.h"
#include "platform/host/host_alerts.h"
#include "platform/host/host_network.h"
#include "platform/host/host_time_services.h"
#include "platform/host/instance_channel.h"
#include "platform/host/qt_runtime.h"
#include "platform/host/this_machine_processes.h"
#include "platform/sim/processes/program_instances.h"
#include "platform/sim/scenario/world_state_file.h"
#include "platform/sim/sim_network.h"
#include "platform/sim/simulated_platform.h"
#include "shell/after_first_frame.h"
#include "shell/app_delegate.h"
#include "shell/core/data_directory_lock.h"

namespace wrenfold {
namespace {

// The world is saved once it has rested this long, and at the latest this long after its first
// unsaved change, however busy it stays: an apply changes it many times a second for seconds on
// end, and every save writes all of it.
constexpr int kWorldRestBeforeSaveMs = 1000;
constexpr int kLongestUnsavedMs = 10000;
constexpr char kDesktopWindowTitle[] = "Simulated Mac · Menu Bar";

// The Mac's services, except what this machine does for real: alerts on its display, its
// network, and the channel between copies of the program.
Platform applicationPlatform(const std::shared_ptr<sim::SimulatedMac>& mac,
                             const std::string& dataDirectory) {
  Platform platform = sim::makeSimulatedPlatform(mac);
  platform.userInterface = std::make_shared<host::HostAlerts>(platform.userInterface);
  // Downloads land in the simulated Mac's own temporary folder, where its tools can reach them.
  platform.network = std::make_shared<sim::SimNetwork>(std::make_shared<host::HostNetwork>(), mac);
  platform.notifications = std::make_shared<host::InstanceChannel>(dataDirectory);
  return platform;
}

bool saidIfUnsaved(bool saved, const std::string& dataDirectory) {
  if (!saved) std::cerr << "wrenfold: cannot save the simulated Mac in " << dataDirectory << '\n';
  return saved;
}

bool saveWorld(const sim::World& world, const std::string& dataDirectory) {
  return saidIfUnsaved(sim::savePersistedWorld(dataDirectory, world), dataDirectory);
}

void saveWorld(sim::SimulatedMac& mac, const std::string& dataDirectory) {
  saidIfUnsaved(sim::savePersistedWorld(dataDirectory, mac), dataDirectory);
}

// What the program runs with once the simulated Mac is read, held together so the launch can
// finish inside the event loop, after the opening studio's first frame.
class OpenedMac {
 public:
  OpenedMac(sim::World world, const std::string& dataDirectory,
            const std::vector<std::string>& arguments)
      : dataDirectory_(dataDirectory),
        mac_(std::make_shared<sim::SimulatedMac>(dataDirectory, std::move(world),
                                                 host::hostTimeServices())),
        platform_(startedPlatform(mac_, dataDirectory)),
        desktop_(mac_, platform_),
        delegate_(platform_, arguments, updateSettingsFromLaunch(arguments, processEnvironment()),
                  {.quickMenuPosition = [this] { return desktop_.ownItemMenuPosition(); },
                   .launched = [this] { desktop_.show(); },
                   // Once the window's last parts have gone as well.
                   .studioGone = [] { QTimer::singleShot(0, [] { giveFreeMemoryBack(); }); }}) {
    desktop_.setWindowTitle(QString::fromUtf8(kDesktopWindowTitle));
    mac_->keepWorldBeforeTrashing([directory = dataDirectory_](const sim::World& kept) {
      return saveWorld(kept, directory);
    });
  }

  // False when this copy handed the user over to the one already running.
  bool launch(std::unique_ptr<StudioWindow> openingStudio) {
    if (!delegate_.applicationDidFinishLaunching(std::move(openingStudio))) return false;
    saving_.setSingleShot(true);
    saving_.setInterval(kWorldRestBeforeSaveMs);
    QObject::connect(&saving_, &QTimer::timeout, [this] { saveNow(); });
    worldChanges_ = std::make_unique<WorldChangeWatch>(mac_, &saving_, [this] { worldChanged(); });
    QObject::connect(qApp, &QApplication::aboutToQuit, &saving_,
                     [this] { saveWorld(*mac_, dataDirectory_); });
    return true;
  }

 private:
  void worldChanged() {
    if (!unsavedSince_.isValid()) unsavedSince_.start();
    if (unsavedSince_.elapsed() >= kLongestUnsavedMs) return saveNow();
    saving_.start();
  }

  void saveNow() {
    saving_.stop();
    unsavedSince_.invalidate();
    saveWorld(*mac_, dataDirectory_);
  }

  static Platform startedPlatform(const std::shared_ptr<sim::SimulatedMac>& mac,
                                  const std::string& dataDirectory) {
    mac->useHostProcesses(std::make_shared<ThisMachineProcesses>());
    const HostProcesses& processes = mac->hostProcesses();
    const auto pid = static_cast<std::int32_t>(::getpid());
    const HostInstance self = processes.current().value_or(HostInstance{pid, 0});
    mac->withWorld([&, now = mac->time().clock->now().count()](sim::World& world) {
      sim::startProgramInstance(world, self, processes, now);
    });
    return applicationPlatform(mac, dataDirectory);
  }

  std::string dataDirectory_;
  std::shared_ptr<sim::SimulatedMac> mac_;
  Platform platform_;
  DesktopMenuBarView desktop_;
  WrenfoldAppDelegate delegate_;
  QTimer saving_;
  QElapsedTimer unsavedSince_;
  std::unique_ptr<WorldChangeWatch> worldChanges_;
};

}  // namespace

int runApplication(int argc, char** argv, const std::string& dataDirectory) {
  // Before anything is read: a command already at work finishes first, and none starts while
  // this copy runs.
  auto lock = DataDirectoryLock::take(dataDirectory, DataDirectoryLock::Holder::application,
                                      kDataDirectoryLockPatience);
  if (const std::string* why = std::get_if<std::string>(&lock)) {
    std::cerr << "wrenfold: " << *why << '\n';
    return 1;
  }
  if (!hasDisplay() && std::getenv("QT_QPA_PLATFORM") == nullptr) {
    std::cerr << "wrenfold: no display to show the windows on; 'wrenfold screenshot DIR' draws "
                 "them to files, and 'wrenfold help' lists the commands\n";
    return 1;
  }
  dropHeadlessNoise();
  QApplication application(argc, argv);
  const std::vector<std::string> arguments(argv, argv + argc);
  auto openingStudio = opensStudioAtLaunch(arguments) ? std::make_unique<StudioWindow>() : nullptr;
  std::unique_ptr<OpenedMac> opened;
  int failure = 0;
  // Reads the simulated Mac, or lays it down on the first start, and launches on it. False when
  // the program is to end at once, with `failure` as its status.
  const auto openTheMac = [&] {
    sim::WorldOpening opening = sim::openPersistedWorld(dataDirectory);
    if (!opening.world) {
      std::cerr << "wrenfold: " << opening.error
                << "\n(wrenfold world reset starts the simulated Mac afresh)\n";
      failure = 1;
      return false;
    }
    opened = std::make_unique<OpenedMac>(std::move(*opening.world), dataDirectory, arguments);
    return opened->launch(std::move(openingStudio));
  };
  // The opening studio goes on the screen before the simulated Mac is read, unless another copy
  // runs: that one may be handed the user, and this one must then show nothing. Reading the Mac
  // on a thread of its own while the window is drawn slowed the drawing more than it gained.
  if (openingStudio && !host::InstanceChannel::othersListen(dataDirectory)) {
    openingStudio->show();
    afterFirstFrame(*openingStudio, [&] {
      if (!openTheMac()) QApplication::exit(failure);
    });
  } else if (!openTheMac()) {
    return failure;
  }
  return QApplication::exec();
}

}  // namespace wrenfold

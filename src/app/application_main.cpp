#include "app/application_main.h"

#include <unistd.h>

#include <QApplication>
#include <QTimer>

#include <future>
#include <iostream>
#include <memory>

#include "app/app_delegate.h"
#include "app/desktop_menu_bar_view.h"
#include "app/qt_runtime.h"
#include "app/world_change_watch.h"
#include "platform/host/host_alerts.h"
#include "platform/host/host_network.h"
#include "platform/host/host_time_services.h"
#include "platform/host/instance_channel.h"
#include "platform/sim/program_instances.h"
#include "platform/sim/sim_network.h"
#include "platform/sim/simulated_platform.h"
#include "platform/sim/world_state_file.h"

namespace wrenfold {
namespace {

constexpr int kWorldSaveIntervalMs = 1000;
constexpr char kDesktopWindowTitle[] = "Simulated Mac · Menu Bar";

// The Mac's services, except what this machine does for real: alerts on its display, its
// network, and the channel between copies of the program.
Platform applicationPlatform(const std::shared_ptr<sim::SimulatedMac>& mac,
                             const std::string& dataDirectory) {
  Platform platform = sim::makeSimulatedPlatform(mac);
  platform.userInterface = std::make_shared<host::HostAlerts>(platform.userInterface);
  // Downloads land in the simulated Mac's own temporary folder, where its tools can reach them.
  platform.network =
      std::make_shared<sim::SimNetwork>(std::make_shared<host::HostNetwork>(), mac);
  platform.notifications = std::make_shared<host::InstanceChannel>(dataDirectory);
  return platform;
}

void saveWorld(sim::SimulatedMac& mac, const std::string& dataDirectory) {
  const sim::World world = mac.withWorld([](const sim::World& now) { return now; });
  if (!sim::savePersistedWorld(dataDirectory, world)) {
    std::cerr << "wrenfold: cannot save the simulated Mac in " << dataDirectory << '\n';
  }
}

}  // namespace

int runApplication(int argc, char** argv, const std::string& dataDirectory) {
  if (!hasDisplay() && std::getenv("QT_QPA_PLATFORM") == nullptr) {
    std::cerr << "wrenfold: no display to show the windows on; 'wrenfold screenshot DIR' draws "
                 "them to files, and 'wrenfold help' lists the commands\n";
    return 1;
  }
  dropHeadlessNoise();
  // The simulated Mac is read, or laid down on the first start, while Qt starts and the opening
  // studio is made: neither touches the other.
  std::future<sim::WorldOpening> worldOpening = std::async(
      std::launch::async, [dataDirectory] { return sim::openPersistedWorld(dataDirectory); });
  QApplication application(argc, argv);
  const std::vector<std::string> arguments(argv, argv + argc);
  auto openingStudio = opensStudioAtLaunch(arguments) ? std::make_unique<StudioWindow>() : nullptr;
  sim::WorldOpening opening = worldOpening.get();
  if (!opening.world) {
    std::cerr << "wrenfold: " << opening.error
              << "\n(wrenfold world reset starts the simulated Mac afresh)\n";
    return 1;
  }
  auto mac = std::make_shared<sim::SimulatedMac>(dataDirectory, std::move(*opening.world),
                                                 host::hostTimeServices());
  mac->withWorld([now = mac->time().clock->now().count()](sim::World& world) {
    sim::startProgramInstance(world, ::getpid(), now);
  });
  const Platform platform = applicationPlatform(mac, dataDirectory);

  DesktopMenuBarView desktop(mac, platform);
  desktop.setWindowTitle(QString::fromUtf8(kDesktopWindowTitle));
  WrenfoldAppDelegate delegate(
      platform, arguments, updateSettingsFromLaunch(arguments, processEnvironment()),
      {.quickMenuPosition = [&desktop] { return desktop.ownItemMenuPosition(); },
       .launched = [&desktop] { desktop.show(); }});
  if (!delegate.applicationDidFinishLaunching(std::move(openingStudio))) return 0;

  // At most one save a second while the world changes, and none while it rests.
  QTimer saving;
  saving.setSingleShot(true);
  saving.setInterval(kWorldSaveIntervalMs);
  QObject::connect(&saving, &QTimer::timeout, [&] { saveWorld(*mac, dataDirectory); });
  const WorldChangeWatch worldChanges(mac, &saving, [&saving] {
    if (!saving.isActive()) saving.start();
  });
  QObject::connect(&application, &QApplication::aboutToQuit, [&] { saveWorld(*mac, dataDirectory); });
  return QApplication::exec();
}

}  // namespace wrenfold

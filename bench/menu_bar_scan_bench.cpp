#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "capture/accessibility_pass.h"
#include "capture/menu_bar_scan.h"
#include "capture/wrenfold_menu_bar_image.h"
#include "platform/sim/default_scenario.h"
#include "platform/sim/scenario.h"
#include "platform/sim/simulated_mac.h"
#include "platform/sim/simulated_platform.h"
#include "platform/sim/virtual_time.h"

namespace wrenfold {
namespace {

// The default laptop with the program's own icon and spacer, on a directory of its own that
// goes away with it.
class DefaultLaptop {
 public:
  DefaultLaptop()
      : root_(std::filesystem::temp_directory_path() /
              ("wrenfold-scan-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root_);
    sim::ScenarioLoad load = sim::loadScenario(sim::defaultScenarioText(), sim::kDefaultScenarioName);
    mac_ = std::make_shared<sim::SimulatedMac>(root_, load.scenario->world,
                                               sim::virtualTimeServices(time_));
    sim::writeScenarioFiles(load.scenario->files, mac_->files());
    platform_ = sim::makeSimulatedPlatform(mac_);
    ownItem_ = platform_.statusBar->createStatusItem(-1);
    ownItem_->setAutosaveName("WrenfoldStatusItem");
    ownItem_->setButtonImage(*cachedWrenfoldMenuBarImage());
    spacer_ = platform_.statusBar->createStatusItem(18);
    spacer_->setAutosaveName("WrenfoldHiddenSpacerItem");
  }
  ~DefaultLaptop() {
    ownItem_.reset();
    spacer_.reset();
    platform_ = {};
    mac_.reset();
    std::filesystem::remove_all(root_);
  }
  DefaultLaptop(const DefaultLaptop&) = delete;
  DefaultLaptop& operator=(const DefaultLaptop&) = delete;

  const Platform& platform() const { return platform_; }

 private:
  std::filesystem::path root_;
  std::shared_ptr<sim::VirtualTime> time_ = std::make_shared<sim::VirtualTime>();
  std::shared_ptr<sim::SimulatedMac> mac_;
  Platform platform_;
  std::shared_ptr<StatusItem> ownItem_;
  std::shared_ptr<StatusItem> spacer_;
};

// A rescan as the store makes it after an apply: every snapshot but the clock's and the meter's
// comes from the cache, every icon is already warm.
void scanTheDefaultLaptopWithCachedSnapshots(benchmark::State& state) {
  DefaultLaptop laptop;
  AppIconCache iconCache(laptop.platform().workspace, laptop.platform().files);
  SnapshotCache snapshots;
  WindowIdentityMap identities;
  const std::vector<std::string> hiddenKeys;
  ScanContext context{laptop.platform(), iconCache, snapshots, identities, hiddenKeys};
  scanLiveMenuBar(context, true);
  for (auto _ : state) {
    benchmark::DoNotOptimize(scanLiveMenuBar(context, false));
  }
}
BENCHMARK(scanTheDefaultLaptopWithCachedSnapshots);

void readAccessibilityChildren(const Platform& platform, std::int32_t pid) {
  Accessibility& ax = *platform.accessibility;
  AccessibilityElement app = ax.createApplicationElement(pid);
  ax.setMessagingTimeout(app, 0.03);
  AccessibilityValue extras = ax.copyAttributeValue(app, "AXExtrasMenuBar");
  const auto* extrasElement = std::get_if<AccessibilityElement>(&extras);
  if (!extrasElement) return;
  ax.setMessagingTimeout(*extrasElement, 0.03);
  AccessibilityValue children = ax.copyAttributeValue(*extrasElement, "AXChildren");
  const auto* elements = std::get_if<ax::Elements>(&children);
  if (!elements) return;
  for (AccessibilityElement child : *elements) {
    ax.setMessagingTimeout(child, 0.03);
    for (const char* attribute : {"AXPosition", "AXSize", "AXTitle", "AXDescription"}) {
      benchmark::DoNotOptimize(ax.copyAttributeValue(child, attribute));
    }
  }
}

// The same scan's calls into the platform and nothing else: the gap between the two
// benchmarks is the scan's own work.
void platformCallsOfOneScan(benchmark::State& state) {
  DefaultLaptop laptop;
  const Platform& platform = laptop.platform();
  std::vector<std::int32_t> askedPids;
  for (const RunningApplication& app : applicationsToAsk(platform.workspace->runningApplications())) {
    askedPids.push_back(app.processIdentifier);
  }
  std::vector<std::uint32_t> alwaysCaptured;
  for (const WindowInfo& info : platform.windowList->copyWindowInfo().value_or(std::vector<WindowInfo>{})) {
    if (info.layer == kStatusItemWindowLayer && (info.name == "Clock" || info.name == "quiver")) {
      alwaysCaptured.push_back(static_cast<std::uint32_t>(info.windowNumber.value_or(0)));
    }
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform.accessibility->isProcessTrusted());
    benchmark::DoNotOptimize(platform.userInterface->mainScreen());
    benchmark::DoNotOptimize(platform.dateFormatting->format(platform.clock->now(), "E MMM d h:mm a"));
    benchmark::DoNotOptimize(platform.windowList->copyWindowInfo());
    for (std::uint32_t wid : alwaysCaptured) {
      benchmark::DoNotOptimize(platform.windowImages->createWindowImage(wid));
    }
    benchmark::DoNotOptimize(platform.workspace->runningApplications());
    for (std::int32_t pid : askedPids) readAccessibilityChildren(platform, pid);
  }
}
BENCHMARK(platformCallsOfOneScan);

}  // namespace
}  // namespace wrenfold

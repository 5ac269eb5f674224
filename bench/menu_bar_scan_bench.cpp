#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "capture/accessibility_pass.h"
#include "capture/app_icon_cache.h"
#include "capture/menu_bar_scan.h"
#include "default_laptop_mac.h"
#include "system/own_status_items.h"

namespace wrenfold {
namespace {

// The default laptop with the program's own icon and spacer.
class DefaultLaptop {
 public:
  DefaultLaptop() {
    const Platform& platform = mac_.platform();
    ownItem_ = createOwnStatusItem(*platform.statusBar, {});
    spacer_ = createSpacer(*platform.statusBar);
  }

  const Platform& platform() const { return mac_.platform(); }

 private:
  DefaultLaptopMac mac_;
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

// The port calls of an icon lookup that finds no icon worth drawing; the scan repeats it for
// every such application, since a miss is never kept.
void lookUpMissingIcon(const Platform& platform, std::int32_t pid) {
  std::optional<RunningApplication> app = platform.workspace->runningApplication(pid);
  if (!app || isDrawnWithSymbol(app->bundleIdentifier.value_or(""))) return;
  if (app->bundlePath) {
    auto info =
        platform.files->readPropertyListDictionary(*app->bundlePath + "/Contents/Info.plist");
    if (info && !info->contains("CFBundleIconFile") && !info->contains("CFBundleIconName")) return;
  }
  benchmark::DoNotOptimize(platform.workspace->applicationIcon(pid));
}

// The same scan's calls into the platform and nothing else: the gap between the two
// benchmarks is the scan's own work.
void platformCallsOfOneScan(benchmark::State& state) {
  DefaultLaptop laptop;
  const Platform& platform = laptop.platform();
  std::vector<std::int32_t> askedPids;
  std::vector<std::int32_t> withoutIcon;
  AppIconCache iconCache(platform.workspace, platform.files);
  const std::vector<RunningApplication> running = platform.workspace->runningApplications();
  for (const RunningApplication* app : applicationsToAsk(running)) {
    askedPids.push_back(app->processIdentifier);
    if (!iconCache.fastAppIcon(app->processIdentifier))
      withoutIcon.push_back(app->processIdentifier);
  }
  std::vector<std::uint32_t> alwaysCaptured;
  for (const WindowInfo& info :
       platform.windowList->copyWindowInfo().value_or(std::vector<WindowInfo>{})) {
    if (info.layer == kStatusItemWindowLayer && (info.name == "Clock" || info.name == "quiver")) {
      alwaysCaptured.push_back(static_cast<std::uint32_t>(info.windowNumber.value_or(0)));
    }
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform.accessibility->isProcessTrusted());
    benchmark::DoNotOptimize(platform.userInterface->mainScreen());
    benchmark::DoNotOptimize(
        platform.dateFormatting->format(platform.clock->now(), "E MMM d h:mm a"));
    benchmark::DoNotOptimize(platform.windowList->copyWindowInfo());
    for (std::uint32_t wid : alwaysCaptured) {
      benchmark::DoNotOptimize(platform.windowImages->createWindowImage(wid));
    }
    benchmark::DoNotOptimize(platform.workspace->runningApplications());
    for (std::int32_t pid : withoutIcon) lookUpMissingIcon(platform, pid);
    for (std::int32_t pid : askedPids) readAccessibilityChildren(platform, pid);
  }
}
BENCHMARK(platformCallsOfOneScan);

}  // namespace
}  // namespace wrenfold

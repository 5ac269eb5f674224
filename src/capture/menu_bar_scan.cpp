#include "capture/menu_bar_scan.h"

#include <algorithm>
#include <unordered_set>

#include "capture/accessibility_pass.h"
#include "capture/menu_bar_imaging.h"
#include "capture/window_fallback.h"

namespace wrenfold {
namespace {

// Below this many Accessibility records every unclaimed window fills a gap.
constexpr std::size_t kEnoughAccessibilityRecords = 10;

constexpr char kClockPattern[] = "E MMM d h:mm a";

std::string currentClockText(const Platform& platform) {
  return platform.dateFormatting->format(platform.clock->now(), kClockPattern);
}

}  // namespace

ScanOutcome scanLiveMenuBar(ScanContext& context, bool forceRefreshSnapshots) {
  const Platform& platform = context.platform;
  ScanOutcome outcome;
  outcome.axTrusted = platform.accessibility->isProcessTrusted();
  // Read once: the same list names the applications to ask, the frontmost application whose
  // menus bound the status items, the owners of unnamed windows and the icons still worth keeping.
  const std::vector<RunningApplication> running = platform.workspace->runningApplications();
  outcome.geometry = readMenuBarGeometry(platform, running);
  outcome.screenWidth = outcome.geometry.screen.width;

  const CaptureWindow capture = [&](std::uint32_t windowNumber) -> std::shared_ptr<const Image> {
    if (context.pictures == ScanPictures::skipped) return nullptr;
    auto image = captureLiveMenuBarWindowImage(*platform.windowImages, windowNumber);
    return image ? std::make_shared<const Image>(std::move(*image)) : nullptr;
  };
  const std::optional<std::vector<WindowInfo>> windowList = platform.windowList->copyWindowInfo();
  WindowPassResult windowPass = collectStatusWindows(
      windowList, outcome.geometry, context.snapshotCache, forceRefreshSnapshots, capture);
  outcome.spacer = windowPass.spacer;

  const std::string clockText = currentClockText(platform);
  std::unordered_set<std::uint32_t> claimed;
  claimed.reserve(windowPass.windows.size());
  KeptRecords kept(windowPass.windows.size());
  const std::unordered_set<std::int32_t> answered = collectAccessibilityRecords(
      context, running, outcome.geometry, windowPass.windows, clockText, claimed, kept);
  outcome.identityMapShouldBeSaved = kept.size() >= kEnoughAccessibilityRecords;
  // With enough Accessibility records, an unclaimed window of a process that did answer is most
  // likely one of its items under another guise, and would show twice; a process that answered
  // nothing has only its windows to show it by.
  const std::unordered_set<std::int32_t> nobody;
  appendWindowOnlyRecords(context, running, windowPass.windows, claimed,
                          outcome.identityMapShouldBeSaved ? answered : nobody, clockText, kept);
  outcome.records = std::move(kept).release();
  // Identities of gone windows would pile up with every relaunch and Control Center restart of a
  // program that runs for weeks, and be written out with every scan. Only once the passes are
  // done, and never on an unreadable list, which says nothing about which windows are gone.
  if (windowList) forgetUnlistedWindows(windowPass.listedWindowNumbers, context.windowIdentityMap);
  context.iconCache.forgetExitedProcesses(running);
  return outcome;
}

std::optional<Rect> queryLiveFrame(const Platform& platform, std::uint32_t windowID,
                                   const std::optional<AccessibilityElement>& axElement,
                                   double fallbackW, double fallbackH) {
  if (windowID != 0) {
    for (const WindowInfo& info :
         platform.windowList->copyWindowInfo().value_or(std::vector<WindowInfo>{})) {
      if (info.layer != kStatusItemWindowLayer || !info.bounds) continue;
      if (static_cast<std::uint32_t>(info.windowNumber.value_or(0)) != windowID) continue;
      const WindowBounds& bounds = *info.bounds;
      Rect frame{bounds.x.value_or(0), bounds.y.value_or(0),
                 std::max(bounds.width.value_or(fallbackW), 20.0),
                 std::max(bounds.height.value_or(fallbackH), 22.0)};
      if (frame.x > -500.0) return frame;
    }
  }
  if (!axElement) return std::nullopt;
  Accessibility& ax = *platform.accessibility;
  AccessibilityValue positionValue = ax.copyAttributeValue(*axElement, "AXPosition");
  AccessibilityValue sizeValue = ax.copyAttributeValue(*axElement, "AXSize");
  const Point* position = std::get_if<Point>(&positionValue);
  const Size* size = std::get_if<Size>(&sizeValue);
  Point origin = position ? *position : Point{-9999.0, 0.0};
  Size extent = size ? *size : Size{fallbackW, fallbackH};
  if (origin.x <= -500.0) return std::nullopt;
  return Rect{origin.x, origin.y, std::max(extent.width, 20.0), std::max(extent.height, 22.0)};
}

}  // namespace wrenfold

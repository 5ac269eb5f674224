#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "capture/app_icon_cache.h"
#include "capture/menu_bar_geometry.h"
#include "capture/snapshot_cache.h"
#include "capture/window_identity_cache.h"
#include "capture/window_pass.h"
#include "model/item_record.h"
#include "platform/platform.h"

namespace wrenfold {

// Whether a scan takes pictures of the items and warms their applications' icons. A program
// that shows the items does; a command that prints text would only pay for drawing them.
enum class ScanPictures { taken, skipped };

// What a scan reads of the store and the caches it keeps up to date.
struct ScanContext {
  const Platform& platform;
  AppIconCache& iconCache;
  SnapshotCache& snapshotCache;
  WindowIdentityMap& windowIdentityMap;
  const std::vector<std::string>& hiddenKeys;
  ScanPictures pictures = ScanPictures::taken;
};

struct ScanOutcome {
  bool axTrusted = false;
  // Where status items could stand during this scan; every on-screen judgement of it used this.
  MenuBarGeometry geometry;
  double screenWidth = 1920.0;
  std::optional<SpacerWindow> spacer;
  // Accessibility records first, then the records of the window-only fallback.
  std::vector<MenuBarItemRecord> records;
  // Accessibility named enough items for the identity map to be worth writing.
  bool identityMapShouldBeSaved = false;
};

// Reads the live menu bar: the status-item windows, then each application's Accessibility
// extras, pairing every item with its window, then the windows alone: those of processes that
// gave no Accessibility items, and every unclaimed one when Accessibility gave too little.
// Updates the snapshot cache and the identity map as it goes, and at the end forgets the
// identities of windows the window list no longer holds and the icons of processes that have
// exited.
ScanOutcome scanLiveMenuBar(ScanContext& context, bool forceRefreshSnapshots);

// The live frame of one item: the window list first, then its Accessibility element.
std::optional<Rect> queryLiveFrame(const Platform& platform, std::uint32_t windowID,
                                   const std::optional<AccessibilityElement>& axElement,
                                   double fallbackW, double fallbackH);

}  // namespace wrenfold

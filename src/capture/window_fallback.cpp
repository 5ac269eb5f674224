#include "capture/window_fallback.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "capture/sibling_apps.h"
#include "capture/symbol_inference.h"
#include "model/item_key.h"

namespace wrenfold {
namespace {

// Who a window belongs to, judged by its title and the process that owns it.
struct WindowOwner {
  std::string appName;
  std::string bundleId;
  std::string description;
  std::int32_t pid = 0;
};

bool contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

constexpr std::array<std::string_view, 13> kControlCenterWindowNames = {
    "Clock", "BentoBox-0", "Battery", "AirDrop", "WiFi", "Sound", "Display", "ScreenMirroring",
    "FocusModes", "MusicRecognition", "NowPlaying", "UserSwitcher", "Bluetooth"};

const RunningApplication* runningOwner(const std::vector<RunningApplication>& running,
                                       std::int32_t pid) {
  auto found = std::ranges::find(running, pid, &RunningApplication::processIdentifier);
  return found != running.end() ? &*found : nullptr;
}

bool ownedByControlCenter(const RunningApplication* owner) {
  return owner && owner->bundleIdentifier == kControlCenterBundleId;
}

// A window the titles do not tell apart is its owning application's item.
WindowOwner ownerApplication(const Layer25Win& window, const RunningApplication* owner) {
  if (!owner) return {window.owner, "", window.name, window.pid};
  return {owner->localizedName.value_or(window.owner), owner->bundleIdentifier.value_or(""),
          window.name, window.pid};
}

WindowOwner ownerByTitle(const Layer25Win& window, std::int32_t ownPid,
                         const std::vector<RunningApplication>& running) {
  const std::string& name = window.name;
  const std::int32_t pid = window.pid;
  if (name == kOwnStatusItemWindowTitle) return {"Wrenfold", std::string(kWrenfoldBundleId), "Wrenfold", ownPid};
  if (name == "KemptStatusItem") return {"Kempt", "com.emberline.kempt", "Kempt · CPU & RAM", pid};
  if (name == "quiver") return {"Kempt / Quiver", "org.hammerspoon.Hammerspoon", "16! CPU · Mem", pid};
  if (name == "MurmurStatusItem" || contains(name, "murmur") || contains(name, "swiftbar")) {
    return {"Murmur", "com.ilsen.murmur", "Murmur", pid};
  }
  if (name == "DisplaysStatusItem") return {"Vistrel (Displays)", "com.ilsen.displays", "CV", pid};
  if (contains(name, "obsidianMenuBar")) return {"Obsidian (Raycast)", "com.raycast.macos", "Obsidian", pid};
  if (name == "raycastIcon" || contains(name, "menu-bar")) return {"Raycast", "com.raycast.macos", "Raycast", pid};
  if (name == "bb3cc23c-6950-4e96-8b40-850e09f46934") {
    return {"1Password", "com.1password.1password", "1Password", pid};
  }
  if (name == "statusBarItem") return {"VLC", "org.videolan.vlc", "VLC", pid};
  const RunningApplication* owner = runningOwner(running, pid);
  // Another application's window may well be titled "Battery"; only Control Center's own windows
  // are its modules.
  if (ownedByControlCenter(owner) &&
      std::ranges::find(kControlCenterWindowNames, name) != kControlCenterWindowNames.end()) {
    std::string description = name == "BentoBox-0"     ? "Control Center"
                              : name == "UserSwitcher" ? "Ilsen Varrow"
                                                       : name;
    return {"Control Center", std::string(kControlCenterBundleId), description, pid};
  }
  return ownerApplication(window, owner);
}

}  // namespace

void appendWindowOnlyRecords(ScanContext& context, const std::vector<RunningApplication>& running,
                             const std::vector<Layer25Win>& windows,
                             const std::unordered_set<std::uint32_t>& claimed,
                             const std::unordered_set<std::int32_t>& skippedOwners,
                             const std::string& clockText, std::vector<MenuBarItemRecord>& records) {
  const std::int32_t ownPid = context.platform.workspace->currentProcessIdentifier();
  for (const Layer25Win& window : windows) {
    if (claimed.contains(window.wid) || skippedOwners.contains(window.pid)) continue;
    auto cached = context.windowIdentityMap.find(window.wid);
    const CachedWindowIdentity* identity =
        cached != context.windowIdentityMap.end() ? &cached->second : nullptr;

    WindowOwner owner = ownerByTitle(window, ownPid, running);
    std::string title = window.name;
    if (identity) {
      owner = {identity->appName, identity->bundleId, identity->itemDescription, identity->pid};
      title = identity->itemTitle;
    }
    const InferredSymbol inferred = inferSymbolAndShortText(
        owner.appName, owner.bundleId, title, owner.description, window.w, clockText);
    const std::optional<std::string> ccKey =
        identity && identity->ccKey ? identity->ccKey : inferred.ccKey;
    const std::string key =
        identity ? identity->id
                 : canonicalMenuBarItemKey(owner.bundleId, owner.appName, title, owner.description,
                                           ccKey, window.name, window.w, window.wid);
    if (std::ranges::any_of(records, [&](const MenuBarItemRecord& r) { return r->id == key; })) {
      continue;
    }

    const bool hidden = isItemInHiddenKeys(context.hiddenKeys, key, owner.bundleId, ccKey);
    MenuBarItemFields fields;
    fields.id = key;
    fields.pid = owner.pid;
    fields.windowID = window.wid;
    fields.bundleId = owner.bundleId;
    fields.appName = owner.appName;
    fields.itemTitle = title;
    fields.itemDescription = owner.description;
    fields.x = window.x;
    fields.y = window.y;
    fields.width = window.w;
    fields.height = window.h;
    fields.isBehindNotchOrOffscreen = owner.bundleId != kWrenfoldBundleId && !hidden && !window.onScreen;
    fields.isOwnAppDefault = isSiblingStudioApp(owner.bundleId, owner.appName);
    fields.isSystemControlCenter = owner.bundleId == kControlCenterBundleId;
    fields.controlCenterDefaultsKey = ccKey;
    fields.fallbackSymbol = inferred.symbol;
    fields.shortBadgeText = inferred.shortText;
    fields.liveSnapshot = window.snapshot;
    records.emplace_back(std::move(fields));
  }
}

}  // namespace wrenfold

#include "capture/window_fallback.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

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
    "Clock",      "BentoBox-0",   "Battery",         "AirDrop",    "WiFi",
    "Sound",      "Display",      "ScreenMirroring", "FocusModes", "MusicRecognition",
    "NowPlaying", "UserSwitcher", "Bluetooth"};

// The running applications by process: the first listed under each number, as a walk through
// the list would find it.
using RunningOwners = std::unordered_map<std::int32_t, const RunningApplication*>;

RunningOwners runningOwners(const std::vector<RunningApplication>& running) {
  RunningOwners owners;
  owners.reserve(running.size());
  for (const RunningApplication& app : running) owners.try_emplace(app.processIdentifier, &app);
  return owners;
}

const RunningApplication* runningOwner(const RunningOwners& owners, std::int32_t pid) {
  auto found = owners.find(pid);
  return found != owners.end() ? found->second : nullptr;
}

bool ownedByControlCenter(const RunningApplication* owner) {
  return owner && owner->bundleIdentifier == kControlCenterBundleId;
}

// A window the titles do not tell apart is its owning application's item.
WindowOwner ownerApplication(const StatusItemWindow& window, const RunningApplication* owner) {
  if (!owner) return {window.owner, "", window.name, window.pid};
  return {owner->localizedName.value_or(window.owner), owner->bundleIdentifier.value_or(""),
          window.name, window.pid};
}

// What a window's title alone suggests, for titles that name a known item. The suggestion is
// only a hint: any application may title its windows so.
std::optional<WindowOwner> ownerSuggestedByTitle(const std::string& name, std::int32_t pid) {
  if (name == "KemptStatusItem")
    return WindowOwner{"Kempt", "com.emberline.kempt", "Kempt · CPU & RAM", pid};
  if (name == "quiver")
    return WindowOwner{"Kempt / Quiver", "org.hammerspoon.Hammerspoon", "16! CPU · Mem", pid};
  if (name == "MurmurStatusItem" || contains(name, "murmur") || contains(name, "swiftbar")) {
    return WindowOwner{"Murmur", "com.ilsen.murmur", "Murmur", pid};
  }
  if (name == "DisplaysStatusItem")
    return WindowOwner{"Vistrel (Displays)", "com.ilsen.displays", "CV", pid};
  if (contains(name, "obsidianMenuBar"))
    return WindowOwner{"Obsidian (Raycast)", "com.raycast.macos", "Obsidian", pid};
  if (name == "raycastIcon" || contains(name, "menu-bar"))
    return WindowOwner{"Raycast", "com.raycast.macos", "Raycast", pid};
  if (name == "bb3cc23c-6950-4e96-8b40-850e09f46934") {
    return WindowOwner{"1Password", "com.1password.1password", "1Password", pid};
  }
  if (name == "statusBarItem") return WindowOwner{"VLC", "org.videolan.vlc", "VLC", pid};
  return std::nullopt;
}

// Without Accessibility the window list's owner is the only evidence of whose item a window is;
// a title is believed only when the owning process is the application it names. Otherwise an
// application could pass its window off as another's, and an uninstall of it would remove the
// other application's login items.
WindowOwner ownerOfWindow(const StatusItemWindow& window, std::int32_t ownPid,
                          const RunningOwners& running) {
  const std::string& name = window.name;
  if (name == kOwnItemAutosaveName && window.pid == ownPid) {
    return {"Wrenfold", std::string(kWrenfoldBundleId), "Wrenfold", ownPid};
  }
  const RunningApplication* owner = runningOwner(running, window.pid);
  const auto suggested = ownerSuggestedByTitle(name, window.pid);
  if (suggested && owner && owner->bundleIdentifier == suggested->bundleId) return *suggested;
  // Another application's window may well be titled "Battery"; only Control Center's own windows
  // are its modules.
  if (ownedByControlCenter(owner) &&
      std::ranges::find(kControlCenterWindowNames, name) != kControlCenterWindowNames.end()) {
    std::string description = name == "BentoBox-0"     ? "Control Center"
                              : name == "UserSwitcher" ? "Ilsen Varrow"
                                                       : name;
    return {"Control Center", std::string(kControlCenterBundleId), description, window.pid};
  }
  return ownerApplication(window, owner);
}

// A window's record, with the window's picture, naming the window from the identity cache where
// Accessibility once named it, else as `owner` says.
MenuBarItemFields windowOnlyFields(const ScanContext& context, StatusItemWindow& window,
                                   WindowOwner owner, const std::string& clockText) {
  // What Accessibility once said of this window number holds only while the same process
  // owns it; a number reused by another process, or a stored map edited, is no evidence.
  auto cached = context.windowIdentityMap.find(window.wid);
  const CachedWindowIdentity* identity =
      cached != context.windowIdentityMap.end() && cached->second.pid == window.pid
          ? &cached->second
          : nullptr;
  std::string title = window.name;
  if (identity) {
    owner = {identity->appName, identity->bundleId, identity->itemDescription, identity->pid};
    title = identity->itemTitle;
  }
  const InferredSymbol inferred = inferSymbolAndShortText(owner.appName, owner.bundleId, title,
                                                          owner.description, window.w, clockText);
  const std::optional<std::string> ccKey =
      identity && identity->ccKey ? identity->ccKey : inferred.ccKey;
  MenuBarItemFields fields;
  fields.id = identity
                  ? identity->id
                  : canonicalMenuBarItemKey(owner.bundleId, owner.appName, title, owner.description,
                                            ccKey, window.name, window.w, window.wid);
  const bool hidden = isItemInHiddenKeys(context.hiddenKeys, fields.id, owner.bundleId, ccKey);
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
  fields.isBehindNotchOrOffscreen =
      owner.bundleId != kWrenfoldBundleId && !hidden && !window.onScreen;
  fields.isOwnAppDefault = isSiblingStudioApp(owner.bundleId, owner.appName);
  fields.isSystemControlCenter = owner.bundleId == kControlCenterBundleId;
  fields.controlCenterDefaultsKey = ccKey;
  fields.fallbackSymbol = inferred.symbol;
  fields.shortBadgeText = inferred.shortText;
  fields.liveSnapshot = std::move(window.snapshot);
  return fields;
}

// The windows no Accessibility item claimed, of processes not skipped, in list order.
std::vector<StatusItemWindow*> pendingWindows(
    std::vector<StatusItemWindow>& windows, const std::unordered_set<std::uint32_t>& claimed,
    const std::unordered_set<std::int32_t>& skippedOwners) {
  std::vector<StatusItemWindow*> pending;
  for (StatusItemWindow& window : windows) {
    if (!claimed.contains(window.wid) && !skippedOwners.contains(window.pid)) {
      pending.push_back(&window);
    }
  }
  return pending;
}

}  // namespace

void appendWindowOnlyRecords(ScanContext& context, const std::vector<RunningApplication>& running,
                             std::vector<StatusItemWindow>& windows,
                             const std::unordered_set<std::uint32_t>& claimed,
                             const std::unordered_set<std::int32_t>& skippedOwners,
                             const std::string& clockText, KeptRecords& kept) {
  const std::vector<StatusItemWindow*> pending = pendingWindows(windows, claimed, skippedOwners);
  if (pending.empty()) return;
  const std::int32_t ownPid = context.platform.workspace->currentProcessIdentifier();
  const RunningOwners owners = runningOwners(running);
  for (StatusItemWindow* window : pending) {
    MenuBarItemFields fields =
        windowOnlyFields(context, *window, ownerOfWindow(*window, ownPid, owners), clockText);
    if (!kept.holdsKey(fields.id)) kept.keep(std::move(fields));
  }
}

}  // namespace wrenfold

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/host_processes.h"
#include "platform/image.h"
#include "platform/login_item.h"
#include "platform/preferences.h"
#include "platform/workspace.h"

namespace wrenfold::sim {

// Something the simulated Mac did that a test or a user may want to see afterwards.
struct SimEvent {
  double time = 0;  // seconds since 1970, on the Mac's clock
  std::string kind;
  std::vector<std::string> detail;
  friend bool operator==(const SimEvent&, const SimEvent&) = default;
};

struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// The camera housing: the band of the menu bar, in x, where nothing can be drawn.
struct NotchBand {
  double fromX = 0;
  double toX = 0;
  friend bool operator==(const NotchBand&, const NotchBand&) = default;
};

struct ScreenState {
  double width = 1512;  // a 14-inch notched laptop, in points
  double height = 982;
  double menuBarHeight = 37;
  std::optional<NotchBand> notch = NotchBand{662, 850};
  // Where the frontmost application's menus end; without a notch, status items must stay right
  // of it.
  double appMenusEndX = 520;
  Rgba menuBarColor{236, 236, 236, 255};
  friend bool operator==(const ScreenState&, const ScreenState&) = default;
};

// What a status item's Accessibility element reports. Real applications sometimes report odd
// values; each override makes the element say so instead of its true frame.
struct AccessibilityQuirks {
  std::optional<Point> reportedPosition;  // e.g. (-1, 0), or (0, 0)
  std::optional<Size> reportedSize;
  bool positionUnreadable = false;
  bool sizeUnreadable = false;
  bool titleIsNotAString = false;
  friend bool operator==(const AccessibilityQuirks&, const AccessibilityQuirks&) = default;
};

// Keys of the window list dictionary that a window may lack, as real ones sometimes do.
struct WindowListQuirks {
  bool missingName = false;
  bool missingBounds = false;
  bool missingY = false;
  bool missingWidth = false;
  bool onscreenNotAnInteger = false;
  friend bool operator==(const WindowListQuirks&, const WindowListQuirks&) = default;
};

// How an item is drawn in the menu bar: a symbol name ("wifi", "battery.100"), or a short text
// ("CV", "16!"), in an ink colour. The program's own items draw their button image instead.
struct ItemLook {
  std::string symbol;
  std::string text;
  Rgba ink{20, 20, 20, 255};
  friend bool operator==(const ItemLook&, const ItemLook&) = default;
};

// One status item as its application creates it: on launch for applications, on restart for
// Control Center modules.
struct StatusItemTemplate {
  std::optional<std::string> windowTitle;  // kCGWindowName; absent for untitled windows
  std::string autosaveName;                // the preferred-position key suffix
  double length = 24;
  std::string axTitle;
  std::string axDescription;
  ItemLook look;
  bool ignoresDrags = false;  // a Command-drag picks it up but the drop does not take
  bool opensMenuOnPress = true;
  // Programs that draw their items as plain windows publish no Accessibility element for them.
  bool hasAccessibilityElement = true;
  AccessibilityQuirks axQuirks;
  WindowListQuirks windowQuirks;
  friend bool operator==(const StatusItemTemplate&, const StatusItemTemplate&) = default;
};

// A live status-item window of the menu bar.
struct SimStatusItem {
  std::uint32_t windowNumber = 0;
  std::int32_t ownerPid = 0;
  StatusItemTemplate spec;
  bool visible = true;
  // The clock and Control Center stay at the right end: nothing is ever placed right of them
  // and a drag never moves them.
  bool fixedRight = false;
  // Created by this program through the status bar service (its own item and the spacer).
  bool createdByProgram = false;
  bool buttonEnabled = true;
  double buttonAlpha = 1.0;
  std::string buttonTitle;
  std::string buttonToolTip;
  std::optional<Image> buttonImage;
  // Geometry from the last layout.
  double x = 0;
  double y = 0;
  bool onScreen = true;
  friend bool operator==(const SimStatusItem&, const SimStatusItem&) = default;
};

enum class TerminateBehavior { quits, ignores };

// An application installed on the Mac: what it is and what it does when it runs.
struct AppDefinition {
  std::string bundlePath;  // "/Applications/Kempt.app"
  std::optional<std::string> bundleId;
  std::string name;
  std::string executablePath;
  bool hasIcon = true;
  Rgba iconColor{90, 110, 200, 255};
  TerminateBehavior onTerminate = TerminateBehavior::quits;
  bool accessibilityResponsive = true;  // an unresponsive app times out every Accessibility call
  std::vector<StatusItemTemplate> statusItems;
  friend bool operator==(const AppDefinition&, const AppDefinition&) = default;
};

// A process running on the Mac.
struct SimApplication {
  std::int32_t pid = 0;
  AppDefinition app;
  bool isActive = false;
  // An instance of this program that the application runs on this machine: the real process
  // behind it, so that a later instance can tell whether it still runs and end it.
  std::optional<HostInstance> hostInstance;
  friend bool operator==(const SimApplication&, const SimApplication&) = default;
};

// A module Control Center can show in the menu bar.
struct ControlCenterModule {
  std::string key;  // "WiFi"; its window is titled so, except "ControlCenter" ("BentoBox-0")
  StatusItemTemplate item;
  bool visibleByDefault = true;  // when the preferences say nothing
  bool fixedRight = false;       // "Clock" and "ControlCenter"
  friend bool operator==(const ControlCenterModule&, const ControlCenterModule&) = default;
};

// A job launchd has loaded from a launch-agent property list.
struct LaunchdJob {
  std::string label;
  std::string plistPath;
  friend bool operator==(const LaunchdJob&, const LaunchdJob&) = default;
};

struct LoginItemEntry {
  std::string name;
  std::string path;
  friend bool operator==(const LoginItemEntry&, const LoginItemEntry&) = default;
};

// How the user answers the next modal alerts, in order; when none is queued they press the
// first button and leave the checkbox as it is.
struct AlertAnswer {
  int button = 1000;
  std::optional<bool> suppressionChecked;
  friend bool operator==(const AlertAnswer&, const AlertAnswer&) = default;
};

// A Command-drag in progress: the item picked up and where it was.
struct HeldItem {
  std::uint32_t windowNumber = 0;
  Point pickedUpAt;
  friend bool operator==(const HeldItem&, const HeldItem&) = default;
};

// The whole state of the simulated Mac: what a scenario describes and what a running world
// saves. Every service reads and changes it under the Mac's one lock.
struct World {
  std::string userName = "ivarrow";
  std::uint32_t userId = 501;
  // The user's time zone, as seconds east of UTC: dates are shown in it.
  int timeZoneOffsetSeconds = 0;
  ScreenState screen;

  // Status-item windows from right to left, visible or not; layout decides where each stands.
  std::vector<SimStatusItem> statusItems;
  std::vector<SimApplication> applications;  // running, in launch order
  std::vector<AppDefinition> installedApps;  // launchable by bundle path or bundle identifier
  std::vector<ControlCenterModule> controlCenterModules;
  // This program's own process; it owns the items it creates through the status bar service.
  std::int32_t programPid = 0;
  std::optional<ActivationPolicy> activationPolicy;

  bool accessibilityTrusted = false;
  bool trustPromptGrants = false;  // whether the user grants the permission when asked
  bool windowListAvailable = true;
  bool windowCaptureAvailable = true;
  bool eventCreationFails = false;
  bool diskWritesFail = false;   // as on a full disk: no file or folder can be written
  bool toolLaunchFails = false;  // no external tool can be started

  // User defaults: domain ("com.apple.controlcenter") to key to value; the current-host scope
  // ("defaults -currentHost") is kept apart.
  std::map<std::string, std::map<std::string, PreferenceValue>> preferences;
  std::map<std::string, std::map<std::string, PreferenceValue>> currentHostPreferences;

  std::vector<LaunchdJob> launchdJobs;
  std::vector<LoginItemEntry> loginItems;
  // Places the program may not move to the Trash, each with everything inside it: on a Mac, an
  // application bundle it lacks the permission to change, or a folder another user owns.
  std::vector<std::string> protectedPaths;
  LoginItemStatus programLoginItem = LoginItemStatus::notRegistered;
  std::vector<AlertAnswer> alertAnswers;

  Point cursor{760, 500};
  bool commandKeyDown = false;
  std::optional<HeldItem> heldItem;
  // A plain mouse-down on a status item, waiting for its mouse-up to make a click.
  std::optional<std::uint32_t> pressedItem;

  std::int32_t nextPid = 400;
  std::uint32_t nextWindowNumber = 100;

  // The latest events, oldest first. Only the latest are kept (see logEvent), so a Mac that runs
  // for months holds, and saves, no more than a few hundred.
  std::vector<SimEvent> events;
  // Every event ever logged, the forgotten ones too: what happened since a moment is the
  // difference of two counts, whatever the log has forgotten in between.
  std::uint64_t eventsLogged = 0;
  friend bool operator==(const World&, const World&) = default;
};

}  // namespace wrenfold::sim

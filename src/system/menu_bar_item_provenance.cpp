#include "system/menu_bar_item_provenance.h"

#include <algorithm>
#include <string_view>

#include "model/item_key.h"
#include "model/item_labels.h"
#include "system/app_bundle.h"
#include "system/launch_agents.h"

namespace wrenfold {
namespace {

constexpr std::string_view kControlCenterSettingsURL =
    "x-apple.systempreferences:com.apple.ControlCenter-Settings.extension";

MenuBarItemProvenance controlCenterModule(const MenuBarItemFields& item) {
  const std::string label = displayLabel(item);
  const std::string moduleName = item.controlCenterDefaultsKey.value_or(label);
  const auto& key = item.controlCenterDefaultsKey;
  MenuBarItemProvenance provenance;
  provenance.originCategory = "macOS Control Center Module (" + moduleName + ")";
  provenance.reasonSummary =
      "Enabled in System Settings > Control Center > Menu Bar Only / Modules.";
  provenance.settingsButtonTitle = "Open Control Center Settings...";
  provenance.settingsURLString = std::string(kControlCenterSettingsURL);
  provenance.canHolisticallyDisable = key && *key != "Clock" && *key != "ControlCenter";
  provenance.holisticDisableTitle = "Remove '" + label + "' from macOS Control Center";
  return provenance;
}

MenuBarItemProvenance inputMenu() {
  MenuBarItemProvenance provenance;
  provenance.originCategory = "macOS Keyboard Input Source Menu";
  provenance.reasonSummary =
      "Enabled by 'Show Input menu in menu bar' in System Settings > Keyboard > Text Input.";
  provenance.settingsButtonTitle = "Open Keyboard Input Settings...";
  provenance.settingsURLString = "x-apple.systempreferences:com.apple.Keyboard-Settings.extension";
  provenance.canHolisticallyDisable = true;
  provenance.holisticDisableTitle = "Turn Off 'Show Input menu in menu bar' & Quit Agent";
  return provenance;
}

MenuBarItemProvenance spotlightIcon() {
  MenuBarItemProvenance provenance;
  provenance.originCategory = "macOS Spotlight Search Icon";
  provenance.reasonSummary = "Controlled in System Settings > Control Center > Spotlight.";
  provenance.settingsButtonTitle = "Open Control Center Settings (Spotlight)...";
  provenance.settingsURLString = std::string(kControlCenterSettingsURL);
  return provenance;
}

// By process identifier when the item has one that runs, else the first application with the
// item's bundle identifier.
std::optional<RunningApplication> runningApplicationOf(Workspace& workspace,
                                                       const MenuBarItemFields& item) {
  if (item.pid >= 1) {
    if (auto running = workspace.runningApplication(item.pid)) {
      return running;
    }
  }
  const auto all = workspace.runningApplications();
  const auto found = std::ranges::find_if(
      all, [&](const RunningApplication& app) { return app.bundleIdentifier == item.bundleId; });
  return found == all.end() ? std::nullopt : std::optional(*found);
}

std::optional<std::string> executableOrBundleOf(Workspace& workspace,
                                                const MenuBarItemFields& item) {
  const auto running = runningApplicationOf(workspace, item);
  if (running && running->bundlePath) {
    return running->bundlePath;
  }
  if (running && running->executablePath) {
    return running->executablePath;
  }
  return workspace.urlForApplication(item.bundleId);
}

void explainOrigin(MenuBarItemProvenance& provenance, const MenuBarItemFields& item) {
  if (!provenance.matchingLaunchAgents.empty()) {
    const std::string& agent = provenance.matchingLaunchAgents.front();
    provenance.originCategory = "LaunchAgent (" + lastPathComponent(agent) + ")";
    provenance.reasonSummary = "Auto-started at login by " + agent;
  } else if (provenance.topLevelAppURL) {
    const std::string& bundle = *provenance.topLevelAppURL;
    provenance.originCategory = "Login Item / App (" + lastPathComponent(bundle) + ")";
    provenance.reasonSummary =
        "Running from " + bundle + " (Login Items & Extensions or app preferences)";
  } else {
    provenance.originCategory = "Background App (" + item.bundleId + ")";
    provenance.reasonSummary =
        "Running process PID " + std::to_string(item.pid) + " (" + item.bundleId + ")";
  }
}

MenuBarItemProvenance application(Workspace& workspace, FileSystem& files,
                                  const MenuBarItemFields& item) {
  MenuBarItemProvenance provenance;
  provenance.executableOrBundleURL = executableOrBundleOf(workspace, item);
  provenance.topLevelAppURL = resolveTopLevelAppBundleURL(provenance.executableOrBundleURL);
  provenance.matchingLaunchAgents =
      findMatchingLaunchAgents(files, item, provenance.topLevelAppURL);
  explainOrigin(provenance, item);
  provenance.settingsButtonTitle = "Open Login Items & Extensions Settings...";
  provenance.settingsURLString =
      "x-apple.systempreferences:com.apple.LoginItems-Settings.extension";
  const std::string label = displayLabel(item);
  provenance.holisticDisableTitle = provenance.matchingLaunchAgents.empty()
                                        ? "Disable Login Item Auto-Start & Quit " + label
                                        : "Disable LaunchAgent + Login Item & Quit " + label;
  const bool isThisProgram = item.bundleId == kWrenfoldBundleId;
  provenance.canHolisticallyDisable = !isThisProgram;
  provenance.canUninstallApp = !isThisProgram && provenance.topLevelAppURL &&
                               !provenance.topLevelAppURL->starts_with("/System/");
  return provenance;
}

}  // namespace

MenuBarItemProvenance diagnoseItemOrigin(Workspace& workspace, FileSystem& files,
                                         const MenuBarItemFields& item) {
  if (item.isSystemControlCenter || item.bundleId == kControlCenterBundleId) {
    return controlCenterModule(item);
  }
  if (item.bundleId == kInputMenuBundleId) {
    return inputMenu();
  }
  if (item.bundleId == kSpotlightBundleId) {
    return spotlightIcon();
  }
  return application(workspace, files, item);
}

}  // namespace wrenfold

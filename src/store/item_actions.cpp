#include "store/item_actions.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/system_items.h"
#include "capture/menu_bar_scan.h"
#include "model/item_labels.h"
#include "model/url_text.h"
#include "model/whole_number.h"
#include "system/app_bundle.h"
#include "system/app_uninstall.h"
#include "system/holistic_disable.h"
#include "system/launch_agents.h"

namespace wrenfold {
namespace {

constexpr std::string_view kAccessibilityPaneURL =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility";

// A frame whose top lies this far down or more is not in the menu bar, so a click there would
// land on something else.
constexpr double kMenuBarBottomY = 40.0;
// The click never goes above this line, however high the frame's centre is reported.
constexpr double kLowestClickY = 12.0;

constexpr std::string_view kMiddleDot = " \u00B7 ";
constexpr double kDisableRefreshDelay = 0.9;
constexpr double kUninstallRescanDelay = 0.8;
// How long the application's processes get to quit on their own before they are forced.
constexpr double kQuitGracePeriod = 0.18;

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    text += (text.empty() ? "" : ", ") + name;
  }
  return text;
}

// An agent file that stayed where it was starts the application again at the next login, so the
// message says so rather than counting it as disabled.
std::string disableMessage(const std::string& label, const AutoStartRemoval& removal) {
  std::string message = removal.trashedAgents.empty()
                            ? "Holistically removed " + label + " from Login Items and quit process"
                            : "Holistically disabled " + joined(removal.trashedAgents) +
                                  ", removed Login Item, and quit " + label;
  if (!removal.untrashedAgents.empty()) {
    message +=
        std::string(kMiddleDot) + "could not move " + joined(removal.untrashedAgents) + " to Trash";
  }
  return message;
}

// What stayed behind is named, so the message never claims more than the disk shows.
std::string uninstallMessage(const MenuBarItemRecord& item, const UninstallPlan& plan,
                             const UninstallOutcome& outcome) {
  std::string message = outcome.bundleMoved
                            ? "Uninstalled " + lastPathComponent(plan.bundlePath) +
                                  " (moved to Trash & stopped background processes)"
                            : "Stopped " + displayLabel(item) + " (could not move " +
                                  plan.bundlePath +
                                  " without Finder permissions; revealed in Finder)";
  if (!outcome.leftInPlace.empty()) {
    message +=
        std::string(kMiddleDot) + "could not move " + joined(outcome.leftInPlace) + " to Trash";
  }
  if (const std::size_t daemons = plan.launchDaemons.size()) {
    message += std::string(kMiddleDot) + std::to_string(daemons) +
               (daemons == 1 ? " launch daemon" : " launch daemons") + " left for an administrator";
  }
  return message;
}

}  // namespace

ItemActions::ItemActions(Platform platform, ItemActionsHost& host, std::string uninstallJournalURL)
    : platform_(std::move(platform)),
      host_(host),
      uninstallJournalURL_(std::move(uninstallJournalURL)) {}

void ItemActions::quitMenuBarApp(MenuBarItemRecord item) {
  if (item->isSystemControlCenter || item->pid <= 0) return;
  if (!platform_.workspace->runningApplication(item->pid)) return;
  platform_.workspace->terminate(item->pid);
  host_.announce("Quit " + displayLabel(item) + " to remove it from the menu bar");
  host_.rescanSoon(0.8);
}

void ItemActions::triggerMenuBarItem(MenuBarItemRecord item) {
  if (item->axElement && platform_.accessibility->performAction(*item->axElement, "AXPress")) {
    host_.announce("Opened " + displayLabel(item) + " menu");
    return;
  }

  std::optional<Rect> frame =
      queryLiveFrame(platform_, item->windowID, item->axElement, item->width, item->height);
  if (frame && frame->minX() > 0 && frame->minY() >= 0 && frame->minY() <= kMenuBarBottomY) {
    Point at{frame->midX(), std::max(frame->midY(), kLowestClickY)};
    auto down =
        platform_.input->createMouseEvent(EventSource::none, InputEventType::leftMouseDown, at);
    auto up = platform_.input->createMouseEvent(EventSource::none, InputEventType::leftMouseUp, at);
    if (down && up) {
      platform_.input->post(*down);
      platform_.input->post(*up);
      host_.announce("Clicked " + displayLabel(item) +
                     " on menu bar (x=" + std::to_string(clampedWholeNumber(frame->minX())) + ")");
      return;
    }
  }

  if (platform_.workspace->runningApplication(item->pid)) {
    platform_.workspace->activate(item->pid, 0);
    host_.announce("Activated " + item->appName);
  }
}

void ItemActions::promptAccessibility() {
  host_.setAccessibilityTrusted(platform_.accessibility->isProcessTrustedWithPrompt(true));
  platform_.workspace->openURL(std::string(kAccessibilityPaneURL));
}

void ItemActions::openSystemSettingsPane(const std::string& url) {
  if (!isWellFormedURL(url)) return;
  platform_.workspace->openURL(url);
  host_.announce(std::string("Opened System Settings"));
}

MenuBarItemProvenance ItemActions::diagnoseItemOrigin(const MenuBarItemRecord& item) const {
  return wrenfold::diagnoseItemOrigin(*platform_.workspace, *platform_.files, item.fields());
}

void ItemActions::openWhyInMenuBarSettings(MenuBarItemRecord item) {
  const MenuBarItemProvenance provenance = diagnoseItemOrigin(item);
  platform_.workspace->openURL(provenance.settingsURLString);
  host_.announce("Why '" + displayLabel(item) + "' is in bar: " + provenance.originCategory +
                 std::string(kMiddleDot) + provenance.reasonSummary);
}

void ItemActions::disableAutoStart(MenuBarItemRecord item) {
  const MenuBarItemProvenance provenance = diagnoseItemOrigin(item);
  if (!provenance.canHolisticallyDisable) return;
  if (item->isSystemControlCenter && item->controlCenterDefaultsKey) {
    host_.setControlCenterModuleVisible(*item->controlCenterDefaultsKey, false);
    return;
  }
  if (item->bundleId == kInputMenuBundleId) {
    turnOffInputMenu(*platform_.tools);
    host_.stopHidingItem(item.fields());
    host_.announce(std::string("Holistically disabled macOS Input Source menu bar icon"));
  } else {
    const AutoStartRemoval removal = removeAutoStartAndQuit(platform_, item.fields(), provenance);
    host_.announce(disableMessage(displayLabel(item), removal));
  }
  host_.rescanSoon(kDisableRefreshDelay);
}

void ItemActions::promptAndUninstallApp(MenuBarItemRecord item) {
  const MenuBarItemProvenance provenance = diagnoseItemOrigin(item);
  if (!provenance.canUninstallApp || !provenance.topLevelAppURL) {
    host_.announce(displayLabel(item) + " is a macOS system component and cannot be uninstalled");
    return;
  }
  confirmAndUninstall({item->id, item->bundleId, item->appName, *provenance.topLevelAppURL},
                      planUninstall(*platform_.files, item.fields(), provenance));
}

std::optional<PendingUninstall> ItemActions::interruptedUninstall() const {
  const auto text = platform_.files->readFile(uninstallJournalURL_);
  return text ? decodePendingUninstall(*text) : std::nullopt;
}

void ItemActions::finishInterruptedUninstall() {
  const auto pending = interruptedUninstall();
  if (!pending) return;
  const MenuBarItemFields item = pendingItem(*pending);
  MenuBarItemProvenance provenance;
  provenance.topLevelAppURL = pending->bundlePath;
  provenance.matchingLaunchAgents =
      findMatchingLaunchAgents(*platform_.files, item, provenance.topLevelAppURL);
  confirmAndUninstall(*pending, planUninstall(*platform_.files, item, provenance));
}

void ItemActions::confirmAndUninstall(const PendingUninstall& pending, const UninstallPlan& plan) {
  const AlertResponse answer = platform_.userInterface->runModalAlert(uninstallConfirmation(plan));
  if (answer.button != kAlertFirstButtonReturn) return;
  const bool includeSupportFiles = !plan.supportFiles.empty() && answer.suppressionChecked;
  // Without the record a cut-short uninstall could not be finished once the item left the bar;
  // the uninstall itself goes ahead all the same.
  platform_.files->writeFileAtomically(uninstallJournalURL_, encodePendingUninstall(pending));
  const MenuBarItemRecord item{pendingItem(pending)};
  std::vector<RunningApplication> stopped = stopApplication(platform_, item.fields(), plan);

  host_.afterDelay(kQuitGracePeriod,
                   [this, item, plan, stopped = std::move(stopped), includeSupportFiles] {
                     const UninstallOutcome outcome =
                         removeApplicationFiles(platform_, stopped, plan, includeSupportFiles);
                     host_.forgetItem(item.fields());
                     if (outcome.bundleMoved) {
                       platform_.files->removeFile(uninstallJournalURL_);
                     } else {
                       platform_.workspace->activateFileViewerSelecting({plan.bundlePath});
                     }
                     host_.announce(uninstallMessage(item, plan, outcome));
                     host_.rescanSoon(kUninstallRescanDelay);
                   });
}

void ItemActions::revealAppInFinder(MenuBarItemRecord item) {
  const MenuBarItemProvenance provenance = diagnoseItemOrigin(item);
  const auto& target =
      provenance.topLevelAppURL ? provenance.topLevelAppURL : provenance.executableOrBundleURL;
  if (!target) {
    host_.announce("No application bundle on disk for " + displayLabel(item));
    return;
  }
  platform_.workspace->activateFileViewerSelecting({*target});
  host_.announce("Revealed " + *target + " in Finder");
}

void ItemActions::revealLaunchAgentInFinder(MenuBarItemRecord item) {
  const std::vector<std::string> agents = diagnoseItemOrigin(item).matchingLaunchAgents;
  if (agents.empty()) return;
  platform_.workspace->activateFileViewerSelecting(agents);
  host_.announce("Revealed " + agents.front() + " in Finder");
}

}  // namespace wrenfold

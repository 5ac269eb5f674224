#include <string>
#include <string_view>
#include <vector>

#include "base/system_items.h"
#include "model/item_labels.h"
#include "store/wrenfold_store.h"
#include "system/app_bundle.h"
#include "system/app_uninstall.h"
#include "system/holistic_disable.h"
#include "system/launch_agents.h"

namespace wrenfold {

namespace {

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

// Every key that names the item: its own, its bare bundle identifier, and its application's
// other keys ("<bundle identifier>::…").
void forgetItemKeys(WrenfoldConfig& config, const MenuBarItemFields& item) {
  const auto namesItem = [&](const std::string& key) {
    return key == item.id || (!item.bundleId.empty() &&
                              (key == item.bundleId || key.starts_with(item.bundleId + "::")));
  };
  std::erase_if(config.hiddenKeys, namesItem);
  std::erase_if(config.orderedKeys, namesItem);
  std::erase_if(config.pinnedKeys, namesItem);
}

std::string uninstallMessage(const MenuBarItemRecord& item, const UninstallPlan& plan,
                             bool bundleMoved) {
  if (bundleMoved) {
    return "Uninstalled " + lastPathComponent(plan.bundlePath) +
           " (moved to Trash & stopped background processes)";
  }
  return "Stopped " + displayLabel(item) + " (could not move " + plan.bundlePath +
         " without Finder permissions; revealed in Finder)";
}

}  // namespace

MenuBarItemProvenance WrenfoldStore::diagnoseItemOrigin(const MenuBarItemRecord& item) const {
  return wrenfold::diagnoseItemOrigin(*platform_.workspace, *platform_.files, item.fields());
}

void WrenfoldStore::openWhyInMenuBarSettings(const MenuBarItemRecord& item) {
  const MenuBarItemProvenance provenance = diagnoseItemOrigin(item);
  ChangeScope scope(*this);
  platform_.workspace->openURL(provenance.settingsURLString);
  announce("Why '" + displayLabel(item) + "' is in bar: " + provenance.originCategory +
           std::string(kMiddleDot) + provenance.reasonSummary);
}

void WrenfoldStore::disableAutoStart(const MenuBarItemRecord& item) {
  const MenuBarItemProvenance provenance = diagnoseItemOrigin(item);
  if (!provenance.canHolisticallyDisable) return;
  if (item->isSystemControlCenter && item->controlCenterDefaultsKey) {
    setControlCenterModuleVisible(*item->controlCenterDefaultsKey, false);
    return;
  }
  ChangeScope scope(*this);
  if (item->bundleId == kInputMenuBundleId) {
    turnOffInputMenu(*platform_.tools);
    WrenfoldConfig updated = config_;
    std::erase_if(updated.hiddenKeys,
                  [&](const std::string& key) { return key == item->id || key == item->bundleId; });
    assign(config_, std::move(updated), StoreField::config);
    saveConfig();
    announce(std::string("Holistically disabled macOS Input Source menu bar icon"));
  } else {
    const AutoStartRemoval removal = removeAutoStartAndQuit(platform_, item.fields(), provenance);
    announce(disableMessage(displayLabel(item), removal));
  }
  rescanSoon(kDisableRefreshDelay);
}

void WrenfoldStore::promptAndUninstallApp(const MenuBarItemRecord& item) {
  const MenuBarItemProvenance provenance = diagnoseItemOrigin(item);
  if (!provenance.canUninstallApp || !provenance.topLevelAppURL) {
    ChangeScope scope(*this);
    announce(displayLabel(item) + " is a macOS system component and cannot be uninstalled");
    return;
  }
  confirmAndUninstall({item->id, item->bundleId, item->appName, *provenance.topLevelAppURL},
                      planUninstall(*platform_.files, item.fields(), provenance));
}

std::optional<PendingUninstall> WrenfoldStore::interruptedUninstall() const {
  const auto text = platform_.files->readFile(uninstallJournalURL_);
  return text ? decodePendingUninstall(*text) : std::nullopt;
}

void WrenfoldStore::finishInterruptedUninstall() {
  const auto pending = interruptedUninstall();
  if (!pending) return;
  const MenuBarItemFields item = pendingItem(*pending);
  MenuBarItemProvenance provenance;
  provenance.topLevelAppURL = pending->bundlePath;
  provenance.matchingLaunchAgents =
      findMatchingLaunchAgents(*platform_.files, item, provenance.topLevelAppURL);
  confirmAndUninstall(*pending, planUninstall(*platform_.files, item, provenance));
}

void WrenfoldStore::confirmAndUninstall(const PendingUninstall& pending,
                                        const UninstallPlan& plan) {
  const AlertResponse answer = platform_.userInterface->runModalAlert(uninstallConfirmation(plan));
  if (answer.button != kAlertFirstButtonReturn) return;
  const bool includeSupportFiles = !plan.supportFiles.empty() && answer.suppressionChecked;
  // Without the record a cut-short uninstall could not be finished once the item left the bar;
  // the uninstall itself goes ahead all the same.
  platform_.files->writeFileAtomically(uninstallJournalURL_, encodePendingUninstall(pending));
  const MenuBarItemRecord item{pendingItem(pending)};
  std::vector<RunningApplication> stopped = stopApplication(platform_, item.fields(), plan);

  afterDelay(kQuitGracePeriod,
             [item, plan, stopped = std::move(stopped), includeSupportFiles](WrenfoldStore& store) {
               const bool bundleMoved =
                   removeApplicationFiles(store.platform_, stopped, plan, includeSupportFiles);
               ChangeScope scope(store);
               WrenfoldConfig updated = store.config_;
               forgetItemKeys(updated, item.fields());
               store.assign(store.config_, std::move(updated), StoreField::config);
               store.persistActivePresetCustomization();
               if (bundleMoved) {
                 store.platform_.files->removeFile(store.uninstallJournalURL_);
               } else {
                 store.platform_.workspace->activateFileViewerSelecting({plan.bundlePath});
               }
               store.announce(uninstallMessage(item, plan, bundleMoved));
               store.rescanSoon(kUninstallRescanDelay);
             });
}

void WrenfoldStore::revealAppInFinder(const MenuBarItemRecord& item) {
  const MenuBarItemProvenance provenance = diagnoseItemOrigin(item);
  const auto& target =
      provenance.topLevelAppURL ? provenance.topLevelAppURL : provenance.executableOrBundleURL;
  ChangeScope scope(*this);
  if (!target) {
    announce("No application bundle on disk for " + displayLabel(item));
    return;
  }
  platform_.workspace->activateFileViewerSelecting({*target});
  announce("Revealed " + *target + " in Finder");
}

void WrenfoldStore::revealLaunchAgentInFinder(const MenuBarItemRecord& item) {
  const std::vector<std::string> agents = diagnoseItemOrigin(item).matchingLaunchAgents;
  if (agents.empty()) return;
  ChangeScope scope(*this);
  platform_.workspace->activateFileViewerSelecting(agents);
  announce("Revealed " + agents.front() + " in Finder");
}

}  // namespace wrenfold

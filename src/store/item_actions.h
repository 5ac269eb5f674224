#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/item_record.h"
#include "platform/platform.h"
#include "system/app_uninstall.h"
#include "system/menu_bar_item_provenance.h"
#include "system/uninstall_journal.h"

namespace wrenfold {

// What the item actions need of the arrangement's model: to say what happened, to look at the
// menu bar again, and to change what the configuration says of an item.
class ItemActionsHost {
 public:
  virtual ~ItemActionsHost() = default;
  virtual void announce(std::string message) = 0;
  virtual void rescanSoon(double seconds) = 0;
  // Runs `work` on the main queue after `seconds`, unless the model is gone by then.
  virtual void afterDelay(double seconds, std::function<void()> work) = 0;
  virtual void setAccessibilityTrusted(bool trusted) = 0;
  virtual void setControlCenterModuleVisible(const std::string& moduleKey, bool visible) = 0;
  // An item that no longer hides itself leaves the hidden set, and the file says so.
  virtual void stopHidingItem(const MenuBarItemFields& item) = 0;
  // An uninstalled application's keys leave the arrangement and the active preset.
  virtual void forgetItem(const MenuBarItemFields& item) = 0;
};

// Acting on one item of the menu bar as the system sees it: opening its menu, quitting its
// application, telling why it is there, switching off what starts it and uninstalling it. Each
// is diagnosed afresh from the live system; what it changes in the arrangement goes through the
// host. Records are taken by value, as the store's edits take them: pressing an item may rescan
// before the action returns. Main thread only.
class ItemActions {
 public:
  ItemActions(Platform platform, ItemActionsHost& host, std::string uninstallJournalURL);

  void quitMenuBarApp(MenuBarItemRecord item);
  // Presses the item through Accessibility, else clicks it where it stands on the bar, else
  // brings its application forward.
  void triggerMenuBarItem(MenuBarItemRecord item);
  void promptAccessibility();
  void openSystemSettingsPane(const std::string& url);

  MenuBarItemProvenance diagnoseItemOrigin(const MenuBarItemRecord& item) const;
  void openWhyInMenuBarSettings(MenuBarItemRecord item);
  // Does nothing for an item whose provenance does not offer it.
  void disableAutoStart(MenuBarItemRecord item);
  // Asks first; the files move 0.18 s after the processes were asked to quit.
  void promptAndUninstallApp(MenuBarItemRecord item);
  // An uninstall confirmed and then cut short before its end, whose item may have left the bar.
  std::optional<PendingUninstall> interruptedUninstall() const;
  // Asks again, listing what is still in place, then does what is left.
  void finishInterruptedUninstall();
  void revealAppInFinder(MenuBarItemRecord item);
  void revealLaunchAgentInFinder(MenuBarItemRecord item);

 private:
  // Asks with the plan's list, then stops the application and moves what it lists, keeping the
  // uninstall on disk until it is done.
  void confirmAndUninstall(const PendingUninstall& pending, const UninstallPlan& plan);

  Platform platform_;
  ItemActionsHost& host_;
  std::string uninstallJournalURL_;
};

}  // namespace wrenfold

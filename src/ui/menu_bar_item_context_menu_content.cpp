#include "ui/menu_bar_item_context_menu_content.h"

#include <utility>

#include "model/item_labels.h"
#include "store/hidden_rules.h"
#include "system/app_bundle.h"
#include "ui/literal_text.h"

namespace wrenfold {
namespace {

constexpr char kOwnBundleId[] = "com.emberline.wrenfold";

bool offersQuit(const MenuBarItemFields& item) {
  return !item.isSystemControlCenter && item.pid > 0 && item.bundleId != kOwnBundleId;
}

}  // namespace

std::vector<ItemMenuEntry> itemContextMenuEntries(const WrenfoldStore& store,
                                                  const MenuBarItemRecord& item) {
  const std::string label = displayLabel(item);
  const bool fixed = isFixedRightSystemItem(item);
  const bool hidden = store.hiddenItemIds().contains(item->id);
  const MenuBarItemProvenance origin = store.itemActions().diagnoseItemOrigin(item);

  std::vector<ItemMenuEntry> entries{{ItemMenuAction::openMenu, "Open " + label + " Menu"}};
  if (!fixed) {
    entries.push_back(
        {ItemMenuAction::toggleHide, hidden ? "+ Show on Menu Bar" : "Hide from Menu Bar"});
    entries.push_back({ItemMenuAction::pinRightmost, "Pin to #1 Rightmost Slot"});
  }
  entries.push_back({ItemMenuAction::divider, ""});
  entries.push_back({ItemMenuAction::whyInMenuBar, "Why in Menu Bar: " + origin.originCategory});
  if (origin.canHolisticallyDisable) {
    entries.push_back({ItemMenuAction::disableHolistically, origin.holisticDisableTitle});
  }
  if (origin.topLevelAppURL) {
    entries.push_back({ItemMenuAction::revealApp,
                       "Reveal " + lastPathComponent(*origin.topLevelAppURL) + " in Finder"});
  }
  if (!origin.matchingLaunchAgents.empty()) {
    entries.push_back({ItemMenuAction::revealLaunchAgent,
                       "Reveal LaunchAgent (" +
                           lastPathComponent(origin.matchingLaunchAgents.front()) + ") in Finder"});
  }
  if (offersQuit(item.fields())) {
    entries.push_back({ItemMenuAction::divider, ""});
    entries.push_back({ItemMenuAction::quit, "Quit " + label});
  }
  if (origin.canUninstallApp && origin.topLevelAppURL) {
    entries.push_back(
        {ItemMenuAction::uninstall,
         "Uninstall " + lastPathComponent(*origin.topLevelAppURL) + " (Move to Trash)..."});
  }
  return entries;
}

MenuBarItemContextMenuContent::MenuBarItemContextMenuContent(std::shared_ptr<WrenfoldStore> store,
                                                             MenuBarItemRecord item,
                                                             QWidget* parent)
    : QMenu(parent), store_(std::move(store)), item_(std::move(item)) {
  connect(this, &QMenu::aboutToShow, this, &MenuBarItemContextMenuContent::rebuild);
}

void MenuBarItemContextMenuContent::rebuild() {
  clear();
  for (const ItemMenuEntry& entry : itemContextMenuEntries(*store_, item_)) {
    if (entry.action == ItemMenuAction::divider) {
      addSeparator();
      continue;
    }
    addAction(literalText(entry.title), this, [this, action = entry.action] { perform(action); });
  }
}

void MenuBarItemContextMenuContent::perform(ItemMenuAction action) {
  // Copies: the store's answer may redraw the view that owns this menu.
  const std::shared_ptr<WrenfoldStore> store = store_;
  const MenuBarItemRecord item = item_;
  switch (action) {
    case ItemMenuAction::openMenu:
      return store->itemActions().triggerMenuBarItem(item);
    case ItemMenuAction::toggleHide:
      return store->toggleHideItem(item);
    case ItemMenuAction::pinRightmost:
      return store->moveItemToRightmostSlot(item);
    case ItemMenuAction::divider:
      return;
    case ItemMenuAction::whyInMenuBar:
      return store->itemActions().openWhyInMenuBarSettings(item);
    case ItemMenuAction::disableHolistically:
      return store->itemActions().disableAutoStart(item);
    case ItemMenuAction::revealApp:
      return store->itemActions().revealAppInFinder(item);
    case ItemMenuAction::revealLaunchAgent:
      return store->itemActions().revealLaunchAgentInFinder(item);
    case ItemMenuAction::quit:
      return store->itemActions().quitMenuBarApp(item);
    case ItemMenuAction::uninstall:
      return store->itemActions().promptAndUninstallApp(item);
  }
}

}  // namespace wrenfold

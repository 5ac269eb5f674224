#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "capture/addable_candidate.h"
#include "capture/app_icon_cache.h"
#include "capture/menu_bar_geometry.h"
#include "capture/menu_bar_scan.h"
#include "capture/snapshot_cache.h"
#include "capture/window_identity_cache.h"
#include "model/item_list_view.h"
#include "model/item_record.h"
#include "model/menu_bar_preset.h"
#include "model/own_status_items.h"
#include "model/wrenfold_config.h"
#include "platform/platform.h"
#include "store/arrangement_check.h"
#include "store/item_actions.h"
#include "store/menu_bar_applier.h"
#include "store/store_changes.h"
#include "system/menu_bar_arranger.h"

namespace wrenfold {

inline constexpr std::string_view kInitialStatusMessage =
    "Drag icons on the top rendered menu bar or in the 'On Menu Bar' column below to reorder";

// How long "Show Hidden Items" brings the hidden items back for, unless told otherwise.
inline constexpr double kHiddenItemsShownSeconds = 10;

// The model of the arrangement, on the main thread: the captured items, the configuration and
// its presets, the edits and the lists derived from them. The apply (MenuBarApplier) and the
// actions on one item (ItemActions) are its own parts, each reaching it through a narrow host;
// what the studio is in the middle of is the studio's. Observers hear once per operation which
// observable fields it changed.
class WrenfoldStore : public std::enable_shared_from_this<WrenfoldStore>,
                      private ItemActionsHost,
                      private ApplierHost {
  struct ConstructionKey {};

 public:
  using Observer = ChangeNotifier<StoreField>::Observer;
  using ObserverId = ChangeNotifier<StoreField>::ObserverId;

  // Builds the store and runs its start-up sequence: configuration directory, file locations,
  // window map, configuration, candidates; then schedules the two start-up scans. Nothing is
  // written. Its scans take pictures unless told to skip them.
  static std::shared_ptr<WrenfoldStore> create(Platform platform,
                                               ScanPictures pictures = ScanPictures::taken);
  WrenfoldStore(ConstructionKey, Platform platform, ScanPictures pictures);

  ObserverId subscribe(Observer observer) { return notifier_.subscribe(std::move(observer)); }
  void unsubscribe(ObserverId id) { notifier_.unsubscribe(id); }

  // Observable fields.
  const std::vector<MenuBarItemRecord>& items() const { return items_; }
  ItemListView onBarLeftToRightItems() const { return {items_, onBarLeftToRight_}; }
  ItemListView onBarRightToLeftItems() const { return {items_, onBarRightToLeft_}; }
  const std::vector<MenuBarItemRecord>& hiddenFromBarItems() const { return hiddenFromBar_; }
  const std::vector<MenuBarItemRecord>& behindNotchItems() const { return behindNotch_; }
  const std::unordered_set<std::string>& hiddenItemIds() const { return hiddenItemIds_; }
  int savedWidthPoints() const { return savedWidthPoints_; }
  const std::optional<std::string>& selectedItemId() const { return selectedItemId_; }
  const std::optional<std::string>& draggingItemId() const { return draggingItemId_; }
  const std::unordered_set<std::string>& modifiedItemIds() const { return modifiedItemIds_; }
  const std::vector<std::string>& liveRightToLeftIds() const { return liveRightToLeftIds_; }
  const WrenfoldConfig& config() const { return config_; }
  bool axTrusted() const { return axTrusted_; }
  const std::string& statusMessage() const { return statusMessage_; }
  // What happened to files the program could not read when it started: kept aside, parts left
  // out. The status line starts with the last of them.
  const std::vector<std::string>& fileNotices() const { return fileNotices_; }
  // How many writes of the configuration failed, each leaving the disk without what memory holds.
  int failedConfigSaves() const { return failedConfigSaves_; }
  bool isReordering() const { return isReordering_; }
  const std::vector<AddableMenuBarCandidate>& addableCandidates() const {
    return addableCandidates_;
  }
  double screenWidth() const { return screenWidth_; }

  // A plain assignment; observers hear only of a real change.
  void setSelectedItemId(std::optional<std::string> id);

  // Plain fields.
  void adoptSpacerStatusItem(std::shared_ptr<StatusItem> spacer) {
    applier_.adoptSpacer(std::move(spacer));
  }
  const std::string& configURL() const { return configURL_; }
  const std::string& windowMapURL() const { return windowMapURL_; }
  const WindowIdentityMap& windowIdentityMap() const { return windowIdentityMap_; }
  std::uint32_t spacerWindowID() const { return spacerWindowID_; }
  double spacerWindowX() const { return spacerWindowX_; }
  double spacerWindowWidth() const { return spacerWindowWidth_; }
  // The screen and the menu bar's left limit as the last scan found them.
  const MenuBarGeometry& menuBarGeometry() const { return menuBarGeometry_; }
  // How many applies (full or boundary syncs) have been asked for, and whether the last one that
  // finished found the menu bar as the arrangement says. Asked-for applies that could not start
  // (no Accessibility) count as not reached.
  int arrangementRuns() const { return applier_.runs(); }
  bool lastArrangementReached() const { return applier_.lastReached(); }

  // Presets.
  MenuBarPreset activePreset() const;
  void selectPreset(const MenuBarPreset& preset);
  void saveCurrentAsCustomPreset(const std::string& name, const std::string& category = "Custom");
  void toggleFavoritePreset(const MenuBarPreset& preset);

  // Item edits.
  // Records are taken by value: a record is an immutable snapshot that shares its fields, so the
  // copy is one pointer, and it stays whole while the edit re-derives the list it came from.
  void moveItemToRightmostSlot(MenuBarItemRecord item);
  void toggleHideItem(MenuBarItemRecord item);
  void swapTwoItems(MenuBarItemRecord first, MenuBarItemRecord second, std::string movedItemId,
                    bool persistImmediately);
  void moveItemHorizontally(MenuBarItemRecord item, bool moveRight, bool persistImmediately);
  void beginDragIfNeeded(MenuBarItemRecord item);
  // A drag that takes hold of an item fixed at the right end moves nothing; this says why.
  void refuseToMoveAnchoredItem(const MenuBarItemRecord& item);
  void handleDragEnd(MenuBarItemRecord item, Size translation);
  // The end of a row drag in the studio's list: the order it left is kept in the active preset,
  // as every other edit's is, and the drag is over.
  void endColumnDrag();
  // A program instance that hands over to the next passes on the moves not yet applied, so
  // that the next scan keeps them in the order instead of taking the live one.
  void carryOverUnappliedMoves(std::unordered_set<std::string> movedKeys);

  // Applying the arrangement to the menu bar.
  void applyTargetPresentationToSystemMenuBar(bool onlySyncSpacerBoundary) {
    applier_.apply(onlySyncSpacerBoundary);
  }
  void resetToLiveMenuBarOrder();
  // The hidden items back on the bar for a while, the arrangement untouched.
  void showHiddenItems(double seconds = kHiddenItemsShownSeconds) {
    applier_.revealHiddenItems(seconds);
  }
  const MenuBarApplier::RevealReport& lastReveal() const { return applier_.lastReveal(); }

  // Presets for kinds of display: when the main screen changes, the one tied to the new screen
  // is selected and applied once the bar has settled.
  std::optional<DisplayKind> currentDisplay() const;
  const DisplayPreset* presetTiedToCurrentDisplay() const;
  // An empty id unties the screen.
  void tiePresetToCurrentDisplay(const std::string& presetId);

  // Capture.
  void scanMenuBar(bool forceRefreshSnapshots);
  // The studio's refresh control: a scan with fresh pictures, the candidates, and the count.
  void recaptureMenuBar();
  void refreshAddableCandidates() override;
  void launchOrAddCandidate(const AddableMenuBarCandidate& candidate);
  // The icon of the application running as `pid`, for views that draw it; null when it has
  // none worth drawing.
  std::shared_ptr<const Image> fastAppIcon(std::int32_t pid) { return iconCache_.fastAppIcon(pid); }

  void setControlCenterModuleVisible(const std::string& moduleKey, bool visible) override;
  // The program's own login item: whether it starts at login, and switching it, which answers
  // what the service then reports.
  bool isLaunchAtLoginOn() const;
  bool setLaunchAtLogin(bool on);
  // Opening an item's menu, quitting it, why it is there, disabling and uninstalling it.
  ItemActions& itemActions() { return itemActions_; }
  const ItemActions& itemActions() const { return itemActions_; }

  // Hidden-set rules.
  bool isPinned(const MenuBarItemRecord& item) const;
  bool isHiddenInTarget(const MenuBarItemRecord& item) const;
  bool isItemMoved(const MenuBarItemRecord& item) const;

 private:
  // Tests reach the internal steps through it, to feed records without a scan.
  friend struct StoreInternals;

  void loadConfig();
  void saveConfig();
  void persistActivePresetCustomization();
  void sortItemsInMemory();
  void ensureOrderedKeysPopulated();
  // The end of a scan: seed the pins, take the live order, publish the records and select.
  void publishScannedItems(std::vector<MenuBarItemRecord> records);

  // Collects the changes of one operation and tells the observers once when it ends; nested
  // operations report with the outermost, which first says when a save of the configuration
  // failed within it.
  class ChangeScope {
   public:
    explicit ChangeScope(WrenfoldStore& store);
    ~ChangeScope();
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

   private:
    WrenfoldStore& store_;
    ChangeNotifier<StoreField>::Scope notifierScope_;
  };

  // Observers hear of a field only when its value changed.
  template <typename T>
  void assign(T& field, T value, StoreField which) {
    if (field == value) return;
    field = std::move(value);
    changed(which);
  }
  // A message is news each time it is said, even in the same words.
  void announce(std::string message) override {
    statusMessage_ = std::move(message);
    changed(StoreField::statusMessage);
  }
  void setAccessibilityTrusted(bool trusted) override;
  void asOneOperation(const std::function<void()>& steps) override;
  ArrangementState arrangement() const override;
  std::vector<MenuBarItemRecord> shownInArrangedOrder() const override;
  void rescan() override { scanMenuBar(false); }
  bool ensureAccessibility() override;
  void setReordering(bool reordering) override;
  void keepArrangement() override { persistActivePresetCustomization(); }
  void keepUnappliedMoves(std::unordered_set<std::string> stillToMove) override;
  void stopHidingItem(const MenuBarItemFields& item) override;
  void forgetItem(const MenuBarItemFields& item) override;
  void changed(StoreField which);

  void scheduleStartupScans();
  void observeDisplayChanges();
  void followDisplay();
  // Selecting a preset without a word to the user: its hidden set, its order and the moves that
  // order asks for become the working arrangement, and are saved.
  void loadPresetIntoArrangement(const MenuBarPreset& preset);
  // Runs `work` on the main queue after `delay`, unless the store is gone by then.
  void afterDelay(double seconds, std::function<void(WrenfoldStore&)> work);
  void afterDelay(double seconds, std::function<void()> work) override;
  void rescanSoon(double seconds) override;
  void loadWindowIdentityMap();
  void saveWindowIdentityMap();
  void seedPinnedKeys(const std::vector<MenuBarItemRecord>& records);
  void takeLiveOrder(const std::vector<MenuBarItemRecord>& records);
  void selectFirstMovableItemIfNone();

  Platform platform_;

  std::vector<MenuBarItemRecord> items_;
  // Where the items on the bar stand in items_; re-derived with every sort of items_.
  std::vector<std::uint32_t> onBarLeftToRight_;
  std::vector<std::uint32_t> onBarRightToLeft_;
  std::vector<MenuBarItemRecord> hiddenFromBar_;
  std::vector<MenuBarItemRecord> behindNotch_;
  std::unordered_set<std::string> hiddenItemIds_;
  int savedWidthPoints_ = 0;
  // keyHashesOf(config_.orderedKeys), made again at the first sort after the configuration
  // changes; every change of config_ goes through changed(StoreField::config).
  std::vector<std::uint64_t> orderedKeyHashes_;
  bool orderedKeyHashesCurrent_ = false;
  std::optional<std::string> selectedItemId_;
  std::optional<std::string> draggingItemId_;
  std::unordered_set<std::string> modifiedItemIds_;
  std::vector<std::string> liveRightToLeftIds_;
  WrenfoldConfig config_;
  bool axTrusted_ = false;
  std::string statusMessage_{kInitialStatusMessage};
  std::vector<std::string> fileNotices_;
  bool configMayBeSaved_ = true;   // false while an unreadable file could not be moved aside
  bool configSaveFailed_ = false;  // within the operation running now
  int failedConfigSaves_ = 0;
  bool isReordering_ = false;
  std::vector<AddableMenuBarCandidate> addableCandidates_;
  double screenWidth_ = 1920.0;

  std::uint32_t spacerWindowID_ = 0;
  double spacerWindowX_ = 896.0;
  double spacerWindowWidth_ = kSpacerRestLength;
  MenuBarGeometry menuBarGeometry_;
  bool activePresetPendingOnFirstScan_ = false;
  std::string configURL_;
  std::string windowMapURL_;
  // The window map as the disk holds it, from the load or the last write.
  std::string savedWindowMap_;
  WindowIdentityMap windowIdentityMap_;
  SnapshotCache snapshotCache_;
  AppIconCache iconCache_;
  ScanPictures pictures_;
  ItemActions itemActions_;
  MenuBarApplier applier_;

  ChangeNotifier<StoreField> notifier_;
  int changeScopeDepth_ = 0;
};

}  // namespace wrenfold

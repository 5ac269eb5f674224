#include "store/wrenfold_store.h"

#include <algorithm>

#include "model/item_key.h"
#include "model/key_hash.h"
#include "model/preset_catalog.h"
#include "store/display_ordering.h"
#include "store/hidden_rules.h"
#include "store/kept_aside.h"
#include "store/preset_views.h"

namespace wrenfold {

WrenfoldStore::ChangeScope::ChangeScope(WrenfoldStore& store)
    : store_(store), notifierScope_(store.notifier_) {
  ++store_.changeScopeDepth_;
}

WrenfoldStore::ChangeScope::~ChangeScope() {
  if (--store_.changeScopeDepth_ == 0 && std::exchange(store_.configSaveFailed_, false)) {
    store_.announce("Not saved: could not write " + store_.configURL_ +
                    "; the change holds only until Wrenfold quits");
  }
}

std::shared_ptr<WrenfoldStore> WrenfoldStore::create(Platform platform, ScanPictures pictures) {
  auto store = std::make_shared<WrenfoldStore>(ConstructionKey{}, std::move(platform), pictures);
  store->scheduleStartupScans();
  store->observeDisplayChanges();
  store->platform_.userInterface->observeClicksElsewhere(
      [weakStore = std::weak_ptr<WrenfoldStore>(store)](Point at) {
        if (auto alive = weakStore.lock()) alive->applier_.userClicked(at);
      });
  return store;
}

WrenfoldStore::WrenfoldStore(ConstructionKey, Platform platform, ScanPictures pictures)
    : platform_(std::move(platform)),
      iconCache_(platform_.workspace, platform_.files),
      pictures_(pictures),
      itemActions_(
          platform_, *this,
          platform_.files->homeDirectory() + "/.config/wrenfold/uninstall-in-progress.json"),
      applier_(platform_, *this) {
  axTrusted_ = platform_.accessibility->isProcessTrusted();
  const std::string configDirectory = platform_.files->homeDirectory() + "/.config/wrenfold";
  // A directory that cannot be made only means every later save fails quietly.
  platform_.files->createDirectories(configDirectory);
  configURL_ = configDirectory + "/config.json";
  windowMapURL_ = configDirectory + "/window-map.json";
  // A first launch has no arrangement of its own yet: the active preset's is built once there
  // are items to build it from, as selecting the preset builds it.
  activePresetPendingOnFirstScan_ = !platform_.files->fileExists(configURL_);
  loadWindowIdentityMap();
  loadConfig();
  refreshAddableCandidates();
}

void WrenfoldStore::changed(StoreField which) {
  if (which == StoreField::config) orderedKeyHashesCurrent_ = false;
  notifier_.changed(which);
}

void WrenfoldStore::loadWindowIdentityMap() {
  std::optional<std::string> text = platform_.files->readFile(windowMapURL_);
  if (!text) return;
  savedWindowMap_ = *text;
  if (auto decoded = decodeWindowIdentityMap(*text)) {
    windowIdentityMap_ = keepRestorableIdentities(std::move(*decoded));
  }
}

// Every scan after an apply finds the same windows: the disk is written only when the map says
// something new.
void WrenfoldStore::saveWindowIdentityMap() {
  std::string encoded = encodeWindowIdentityMap(windowIdentityMap_);
  if (encoded == savedWindowMap_) return;
  if (platform_.files->writeFileAtomically(windowMapURL_, encoded)) {
    savedWindowMap_ = std::move(encoded);
  }
}

// A file that cannot be read, or not whole, is kept aside before anything is written, and the
// user is told where.
void WrenfoldStore::loadConfig() {
  if (!platform_.files->fileExists(configURL_)) return;
  std::optional<std::string> text = platform_.files->readFile(configURL_);
  std::vector<std::string> dropped;
  std::optional<WrenfoldConfig> decoded =
      text ? decodeWrenfoldConfig(*text, &dropped) : std::nullopt;
  if (!decoded) {
    const std::optional<std::string> aside = moveUnreadableFileAside(platform_, configURL_);
    configMayBeSaved_ = aside.has_value();
    fileNotices_.push_back(aside ? "Could not read " + configURL_ + "; kept it as " + *aside +
                                       " and started from a new configuration"
                                 : "Could not read " + configURL_ +
                                       ", nor move it aside; nothing will be saved over it");
    statusMessage_ = fileNotices_.back();
    return;
  }
  if (!dropped.empty()) {
    const std::optional<std::string> copy = copyFileAside(platform_, configURL_, *text);
    std::string places;
    for (const std::string& place : dropped) places += (places.empty() ? "" : ", ") + place;
    fileNotices_.push_back("Left out what could not be read in " + configURL_ + " (" + places +
                           (copy ? "); the file as it was is kept as " + *copy : ")"));
    statusMessage_ = fileNotices_.back();
  }
  ChangeScope scope(*this);
  assign(config_, std::move(*decoded), StoreField::config);
}

void WrenfoldStore::saveConfig() {
  ChangeScope scope(*this);
  // A failed write leaves the old file whole; the operation that wrote says so when it ends.
  const bool saved = configMayBeSaved_ && platform_.files->writeFileAtomically(
                                              configURL_, encodeWrenfoldConfig(config_));
  configSaveFailed_ = configSaveFailed_ || !saved;
  failedConfigSaves_ += saved ? 0 : 1;
}

MenuBarPreset WrenfoldStore::activePreset() const { return wrenfold::activePreset(config_); }

void WrenfoldStore::persistActivePresetCustomization() {
  ChangeScope scope(*this);
  WrenfoldConfig updated = config_;
  updated.presetCustomOrders[updated.activePresetId] = updated.orderedKeys;
  updated.presetCustomHidden[updated.activePresetId] = updated.hiddenKeys;
  auto custom =
      std::ranges::find(updated.customPresets, updated.activePresetId, &MenuBarPreset::id);
  if (custom != updated.customPresets.end()) {
    custom->prioritizedKeys = updated.orderedKeys;
    custom->hiddenMatchers = updated.hiddenKeys;
  }
  assign(config_, std::move(updated), StoreField::config);
  saveConfig();
}

void WrenfoldStore::sortItemsInMemory() {
  ChangeScope scope(*this);
  if (!items_.empty() && !config_.presetCustomHidden.contains(config_.activePresetId)) {
    WrenfoldConfig updated = config_;
    updated.hiddenKeys = computeDefaultHiddenIdsForPreset(activePreset(), items_);
    updated.presetCustomHidden[updated.activePresetId] = updated.hiddenKeys;
    assign(config_, std::move(updated), StoreField::config);
  }

  if (!orderedKeyHashesCurrent_) {
    orderedKeyHashes_ = keyHashesOf(config_.orderedKeys);
    orderedKeyHashesCurrent_ = true;
  }
  // Sorted from a copy, so that a sort that changes nothing is news to no one.
  DisplayLists lists =
      orderItemsForDisplay(items_, config_.orderedKeys, orderedKeyHashes_, config_.hiddenKeys);
  assign(items_, std::move(lists.items), StoreField::items);
  assign(hiddenItemIds_, std::move(lists.hiddenItemIds), StoreField::hiddenItemIds);
  assign(onBarRightToLeft_, std::move(lists.onBarRightToLeft), StoreField::onBarRightToLeftItems);
  assign(onBarLeftToRight_, std::move(lists.onBarLeftToRight), StoreField::onBarLeftToRightItems);
  assign(hiddenFromBar_, std::move(lists.hiddenFromBarItems), StoreField::hiddenFromBarItems);
  assign(behindNotch_, std::move(lists.behindNotchItems), StoreField::behindNotchItems);
  assign(savedWidthPoints_, lists.savedWidthPoints, StoreField::savedWidthPoints);
}

void WrenfoldStore::ensureOrderedKeysPopulated() {
  std::vector<std::string> presentIds;
  presentIds.reserve(items_.size());
  for (const MenuBarItemRecord& item : items_) presentIds.push_back(item->id);
  ChangeScope scope(*this);
  WrenfoldConfig updated = config_;
  updated.orderedKeys = mergeKeysWithLiveOrder(updated.orderedKeys, presentIds);
  assign(config_, std::move(updated), StoreField::config);
}

void WrenfoldStore::resetToLiveMenuBarOrder() {
  ChangeScope scope(*this);
  WrenfoldConfig updated = config_;
  updated.orderedKeys = liveRightToLeftIds_;
  assign(config_, std::move(updated), StoreField::config);
  assign(modifiedItemIds_, {}, StoreField::modifiedItemIds);
  persistActivePresetCustomization();
  sortItemsInMemory();
  announce(std::string("Reset menu bar order to match live macOS Menu Bar (0 unapplied moves)"));
}

void WrenfoldStore::publishScannedItems(std::vector<MenuBarItemRecord> records) {
  ChangeScope scope(*this);
  seedPinnedKeys(records);
  takeLiveOrder(records);
  assign(items_, std::move(records), StoreField::items);
  sortItemsInMemory();
  if (activePresetPendingOnFirstScan_ && !items_.empty()) {
    activePresetPendingOnFirstScan_ = false;
    loadPresetIntoArrangement(activePreset());
  }
  selectFirstMovableItemIfNone();
}

void WrenfoldStore::seedPinnedKeys(const std::vector<MenuBarItemRecord>& records) {
  if (!config_.pinnedKeys.empty()) return;
  WrenfoldConfig updated = config_;
  for (const MenuBarItemRecord& record : records) {
    if (record->isOwnAppDefault && record->bundleId != kWrenfoldBundleId) {
      updated.pinnedKeys.push_back(record->id);
    }
  }
  assign(config_, std::move(updated), StoreField::config);
  saveConfig();
}

void WrenfoldStore::takeLiveOrder(const std::vector<MenuBarItemRecord>& records) {
  std::vector<MenuBarItemRecord> byX = records;
  std::ranges::stable_sort(
      byX, [](const MenuBarItemRecord& a, const MenuBarItemRecord& b) { return a->x > b->x; });
  std::vector<std::string> live;
  live.reserve(byX.size());
  for (const MenuBarItemRecord& record : byX) live.push_back(record->id);

  WrenfoldConfig updated = config_;
  // An apply's own scans read the bar it is making; the order it is making stays the target.
  bool keepUserOrder = !updated.orderedKeys.empty() && (!modifiedItemIds_.empty() || isReordering_);
  updated.orderedKeys = keepUserOrder ? mergeKeysWithLiveOrder(updated.orderedKeys, live) : live;
  assign(liveRightToLeftIds_, std::move(live), StoreField::liveRightToLeftIds);
  assign(config_, std::move(updated), StoreField::config);
}

void WrenfoldStore::selectFirstMovableItemIfNone() {
  if (selectedItemId_ || items_.empty()) return;
  auto movable = std::ranges::find_if(items_, [](const MenuBarItemRecord& item) {
    return !wrenfold::isFixedRightSystemItem(item.fields());
  });
  const MenuBarItemRecord& chosen = movable != items_.end() ? *movable : items_.front();
  assign(selectedItemId_, std::optional<std::string>(chosen->id), StoreField::selectedItemId);
}

bool WrenfoldStore::isPinned(const MenuBarItemRecord& item) const {
  return wrenfold::isPinned(config_.pinnedKeys, item.fields());
}

bool WrenfoldStore::isHiddenInTarget(const MenuBarItemRecord& item) const {
  return hiddenItemIds_.contains(item->id);
}

bool WrenfoldStore::isItemMoved(const MenuBarItemRecord& item) const {
  return modifiedItemIds_.contains(item->id);
}

}  // namespace wrenfold

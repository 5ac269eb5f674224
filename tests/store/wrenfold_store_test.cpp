#include "store/wrenfold_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/preset_catalog.h"
#include "store/hidden_rules.h"
#include "store/item_factory.h"
#include "store/preset_views.h"
#include "store/store_fixture.h"
#include "store_internals.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::makeItem;
using testing::makeModule;
using ::testing::UnorderedElementsAre;

class WrenfoldStoreTest : public testing::StoreFixture {};

std::vector<std::string> idsOf(const std::vector<MenuBarItemRecord>& items) {
  std::vector<std::string> ids;
  for (const auto& item : items) ids.push_back(item->id);
  return ids;
}

// A small menu bar: the fixed items, a module, two sibling apps, one app and one behind the notch.
std::vector<MenuBarItemRecord> sampleBar() {
  return {
      makeModule("Clock", 1440, 60),
      makeModule("ControlCenter", 1410),
      makeItem({.id = "com.emberline.wrenfold::main", .x = 1380}),
      makeModule("UserSwitcher", 1240, 135),
      makeItem({.id = "com.ilsen.displays::main", .x = 1210, .ownAppDefault = true}),
      makeItem({.id = "com.quillfen.hushmark::main", .x = 1180, .ownAppDefault = true}),
      makeItem({.id = "org.videolan.vlc::item-0", .x = 1150, .appName = "VLC"}),
      makeItem({.id = "com.far::item-0", .x = 200, .behindNotch = true}),
  };
}

TEST_F(WrenfoldStoreTest, StartsWithInitialValuesAndWritesNothing) {
  auto store = makeStore();

  EXPECT_TRUE(std::filesystem::is_directory(configDirectory()));
  EXPECT_THAT(fileNamesIn(configDirectory()), IsEmpty());
  EXPECT_EQ(store->configURL(), home() + "/.config/wrenfold/config.json");
  EXPECT_EQ(store->windowMapURL(), home() + "/.config/wrenfold/window-map.json");
  EXPECT_EQ(store->config(), WrenfoldConfig{});
  EXPECT_THAT(store->items(), IsEmpty());
  EXPECT_THAT(store->onBarRightToLeftItems(), IsEmpty());
  EXPECT_EQ(store->savedWidthPoints(), 0);
  EXPECT_EQ(store->screenWidth(), 1920.0);
  EXPECT_EQ(store->statusMessage(), kInitialStatusMessage);
  EXPECT_EQ(store->spacerWindowX(), 896.0);
  EXPECT_EQ(store->spacerWindowWidth(), 18.0);
  EXPECT_FALSE(store->axTrusted());
}

TEST_F(WrenfoldStoreTest, ReadsTrustConfigurationAndRestorableWindowIdentitiesAtStart) {
  mac_->withWorld([](sim::World& world) { world.accessibilityTrusted = true; });
  writeFile(configFile(),
            R"({"schemaVersion":4,"activePresetId":"teaching-clean","hiddenKeys":["Battery"]})");
  writeFile(
      configDirectory() / "window-map.json",
      R"([5,{"id":"com.apple.controlcenter::WiFi","pid":1,"bundleId":"com.apple.controlcenter","appName":"Control Center","itemTitle":"","itemDescription":"Wi‑Fi","ccKey":"WiFi"},)"
      R"(6,{"id":"com.app::item-0","pid":2,"bundleId":"com.app","appName":"App","itemTitle":"","itemDescription":"","ccKey":"WiFi"}])");

  auto store = makeStore();

  EXPECT_TRUE(store->axTrusted());
  EXPECT_EQ(store->config().activePresetId, "teaching-clean");
  EXPECT_THAT(store->config().hiddenKeys, ElementsAre("Battery"));
  ASSERT_EQ(store->windowIdentityMap().size(), 1u);
  EXPECT_EQ(store->windowIdentityMap().begin()->first, 5u);
}

TEST_F(WrenfoldStoreTest, UnreadableFilesLeaveTheNewConfigurationAndAnEmptyMap) {
  writeFile(configFile(), R"({"schemaVersion":4,"hiddenKeys":[)");
  writeFile(configDirectory() / "window-map.json", "[5]");
  auto store = makeStore();
  EXPECT_EQ(store->config(), WrenfoldConfig{});
  EXPECT_THAT(store->windowIdentityMap(), IsEmpty());
}

TEST_F(WrenfoldStoreTest, ConfigurationSurvivesSaveAndReload) {
  auto store = makeStore();
  StoreInternals::publishScannedItems(*store, sampleBar());
  StoreInternals::persistActivePresetCustomization(*store);

  auto reloaded = makeStore();
  EXPECT_EQ(reloaded->config(), store->config());
  EXPECT_THAT(reloaded->config().pinnedKeys,
              ElementsAre("com.ilsen.displays::main", "com.quillfen.hushmark::main"));
  // The atomic replacement leaves nothing but the file behind.
  EXPECT_THAT(fileNamesIn(configDirectory()), ElementsAre("config.json"));
}

TEST_F(WrenfoldStoreTest, WithoutAConfigurationDirectoryTheStoreStillWorksFromMemory) {
  // A file where the directory should be: it cannot be created, and no save can succeed.
  writeFile(onDisk(home() + "/.config/wrenfold"), "not a directory");
  auto store = makeStore();
  StoreInternals::publishScannedItems(*store, sampleBar());
  StoreInternals::persistActivePresetCustomization(*store);

  EXPECT_EQ(store->config().activePresetId, "studio-my-apps");
  EXPECT_FALSE(store->config().pinnedKeys.empty());
  EXPECT_EQ(readFile(onDisk(home() + "/.config/wrenfold")), "not a directory");
}

TEST_F(WrenfoldStoreTest, FirstSortWithItemsAdoptsThePresetsDefaultHiddenSet) {
  auto store = makeStore();
  StoreInternals::sortItemsInMemory(*store);
  EXPECT_THAT(store->config().presetCustomHidden, IsEmpty());

  StoreInternals::publishScannedItems(*store, sampleBar());

  // "studio-my-apps" hides the user switcher (matched by its module key).
  EXPECT_THAT(store->config().hiddenKeys, ElementsAre("com.apple.controlcenter::UserSwitcher"));
  EXPECT_THAT(store->config().presetCustomHidden.at("studio-my-apps"),
              ElementsAre("com.apple.controlcenter::UserSwitcher"));
  EXPECT_THAT(idsOf(store->hiddenFromBarItems()),
              ElementsAre("com.apple.controlcenter::UserSwitcher"));
  EXPECT_EQ(store->savedWidthPoints(), 135);
}

TEST_F(WrenfoldStoreTest, AFirstLaunchTakesTheActivePresetsArrangementAsSelectingItWould) {
  auto firstLaunch = makeStore();
  StoreInternals::publishScannedItems(*firstLaunch, sampleBar());
  writeFile(configFile(), R"({"schemaVersion":4})");
  auto selected = makeStore();
  StoreInternals::publishScannedItems(*selected, sampleBar());
  selected->selectPreset(selected->activePreset());

  EXPECT_NE(firstLaunch->config().orderedKeys, firstLaunch->liveRightToLeftIds());
  EXPECT_EQ(firstLaunch->config().orderedKeys, selected->config().orderedKeys);
  EXPECT_EQ(firstLaunch->config().hiddenKeys, selected->config().hiddenKeys);
  EXPECT_EQ(firstLaunch->modifiedItemIds(), selected->modifiedItemIds());
}

TEST_F(WrenfoldStoreTest, PublishingTakesTheLiveOrderSeedsPinsOnceAndSelectsAMovableItem) {
  writeFile(configFile(), R"({"schemaVersion":4})");
  auto store = makeStore();
  StoreInternals::publishScannedItems(*store, sampleBar());

  EXPECT_THAT(
      store->liveRightToLeftIds(),
      ElementsAre("com.apple.controlcenter::Clock", "com.apple.controlcenter::ControlCenter",
                  "com.emberline.wrenfold::main", "com.apple.controlcenter::UserSwitcher",
                  "com.ilsen.displays::main", "com.quillfen.hushmark::main",
                  "org.videolan.vlc::item-0", "com.far::item-0"));
  EXPECT_EQ(store->config().orderedKeys, store->liveRightToLeftIds());
  EXPECT_EQ(store->selectedItemId(), "com.apple.controlcenter::UserSwitcher");
  EXPECT_THAT(idsOf(store->behindNotchItems()), ElementsAre("com.far::item-0"));

  // Pins are seeded only while the list is empty.
  auto bar = sampleBar();
  bar.push_back(makeItem({.id = "com.ilsen.murmur::item-0", .x = 1100, .ownAppDefault = true}));
  StoreInternals::publishScannedItems(*store, bar);
  EXPECT_THAT(store->config().pinnedKeys,
              ElementsAre("com.ilsen.displays::main", "com.quillfen.hushmark::main"));
}

TEST_F(WrenfoldStoreTest, ResetTakesTheLiveOrderAndRecordsItUnderTheActivePreset) {
  auto store = makeStore();
  StoreInternals::publishScannedItems(*store, sampleBar());
  StoreInternals::persistActivePresetCustomization(*store);

  store->resetToLiveMenuBarOrder();

  EXPECT_EQ(store->config().orderedKeys, store->liveRightToLeftIds());
  EXPECT_THAT(store->modifiedItemIds(), IsEmpty());
  EXPECT_EQ(store->statusMessage(),
            "Reset menu bar order to match live macOS Menu Bar (0 unapplied moves)");
  auto saved = decodeWrenfoldConfig(readFile(configFile()));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->presetCustomOrders.at("studio-my-apps"), store->liveRightToLeftIds());
}

TEST_F(WrenfoldStoreTest, EnsureOrderedKeysDropsVanishedItemsAndAppendsNewOnes) {
  writeFile(configFile(),
            R"({"schemaVersion":4,"orderedKeys":["org.videolan.vlc::item-0","com.gone::item-0"]})");
  auto store = makeStore();
  StoreInternals::publishScannedItems(*store,
                                      {makeItem({.id = "com.new::item-0", .x = 1300}),
                                       makeItem({.id = "org.videolan.vlc::item-0", .x = 1200})});
  // Publishing with no unapplied moves replaces the order; put the stale one back to test.
  writeFile(configFile(),
            R"({"schemaVersion":4,"orderedKeys":["org.videolan.vlc::item-0","com.gone::item-0"]})");
  StoreInternals::loadConfig(*store);

  StoreInternals::ensureOrderedKeysPopulated(*store);
  EXPECT_THAT(store->config().orderedKeys,
              ElementsAre("org.videolan.vlc::item-0", "com.new::item-0"));
}

TEST_F(WrenfoldStoreTest, PersistingACustomPresetRewritesItsListsButNeverABuiltIn) {
  MenuBarPreset mine;
  mine.id = "custom-1";
  mine.name = "Mine/Yours";
  mine.category = "Custom";
  WrenfoldConfig config;
  config.customPresets = {mine};
  config.activePresetId = "custom-1";
  config.orderedKeys = {"a::main"};
  config.hiddenKeys = {"b"};
  writeFile(configFile(), encodeWrenfoldConfig(config));
  auto store = makeStore();

  StoreInternals::persistActivePresetCustomization(*store);

  const MenuBarPreset& saved = store->config().customPresets.front();
  EXPECT_THAT(saved.prioritizedKeys, ElementsAre("a::main"));
  EXPECT_THAT(saved.hiddenMatchers, ElementsAre("b"));
  EXPECT_EQ(saved.name, "Mine/Yours");
  EXPECT_EQ(allPresets(store->config()).front(), builtInMenuBarPresets().front());
  EXPECT_NE(readFile(configFile()).find(R"("Mine\/Yours")"), std::string::npos);
}

TEST_F(WrenfoldStoreTest, PerItemQueriesFollowTheDerivedSets) {
  writeFile(
      configFile(),
      R"({"schemaVersion":4,"pinnedKeys":["org.videolan.vlc"],"hiddenKeys":["org.videolan.vlc::item-0","Clock"],"presetCustomHidden":{"studio-my-apps":[]}})");
  auto store = makeStore();
  StoreInternals::publishScannedItems(*store, sampleBar());
  const auto& items = store->items();
  auto find = [&](const std::string& id) {
    return *std::ranges::find(items, id, [](const MenuBarItemRecord& item) { return item->id; });
  };

  EXPECT_TRUE(store->isPinned(find("org.videolan.vlc::item-0")));
  EXPECT_FALSE(store->isPinned(find("com.ilsen.displays::main")));
  EXPECT_TRUE(store->isHiddenInTarget(find("org.videolan.vlc::item-0")));
  EXPECT_FALSE(store->isHiddenInTarget(find("com.apple.controlcenter::Clock")));
  EXPECT_TRUE(isItemInHiddenKeys(store->config().hiddenKeys, "com.apple.controlcenter::Clock",
                                 "com.apple.controlcenter", "Clock"));
  EXPECT_TRUE(isFixedRightSystemItem(find("com.emberline.wrenfold::main")));
  EXPECT_FALSE(store->isItemMoved(find("org.videolan.vlc::item-0")));
}

TEST_F(WrenfoldStoreTest, ObserversHearEachOperationOnceWithWhatChanged) {
  auto store = makeStore();
  std::vector<StoreChanges> heard;
  auto id = store->subscribe([&](const StoreChanges& changes) { heard.push_back(changes); });

  StoreInternals::publishScannedItems(*store, sampleBar());
  ASSERT_EQ(heard.size(), 1u);
  for (StoreField field :
       {StoreField::items, StoreField::onBarLeftToRightItems, StoreField::hiddenItemIds,
        StoreField::savedWidthPoints, StoreField::selectedItemId, StoreField::liveRightToLeftIds,
        StoreField::config}) {
    EXPECT_TRUE(heard[0].contains(field)) << static_cast<int>(field);
  }
  EXPECT_FALSE(heard[0].contains(StoreField::statusMessage));

  store->resetToLiveMenuBarOrder();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_TRUE(heard[1].contains(StoreField::statusMessage));
  EXPECT_TRUE(heard[1].contains(StoreField::modifiedItemIds));

  // Done again, the reset changes nothing it is news of, but is said again.
  store->resetToLiveMenuBarOrder();
  ASSERT_EQ(heard.size(), 3u);
  for (int field = 0; field < static_cast<int>(StoreField::count); ++field) {
    const auto which = static_cast<StoreField>(field);
    EXPECT_EQ(heard[2].contains(which), which == StoreField::statusMessage) << field;
  }

  store->unsubscribe(id);
  StoreInternals::sortItemsInMemory(*store);
  EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace wrenfold

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/preset_catalog.h"
#include "store/item_factory.h"
#include "store/store_fixture.h"
#include "store_internals.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::makeItem;
using testing::makeModule;
using ::testing::UnorderedElementsAre;

class PresetSelectionTest : public testing::StoreFixture {
 protected:
  std::shared_ptr<WrenfoldStore> storeWith(std::vector<MenuBarItemRecord> items) {
    auto store = makeStore();
    StoreInternals::publishScannedItems(*store, std::move(items));
    return store;
  }

  static MenuBarPreset preset(std::string id, std::vector<std::string> prioritized,
                              std::vector<std::string> hidden = {}) {
    MenuBarPreset result;
    result.id = std::move(id);
    result.name = "Trial";
    result.category = "Custom";
    result.prioritizedKeys = std::move(prioritized);
    result.hiddenMatchers = std::move(hidden);
    return result;
  }
};

// Live order, right to left: clock, own item, sound, vlc, displays, hushmark, one behind the notch.
std::vector<MenuBarItemRecord> liveBar() {
  return {
      makeModule("Clock", 1400),
      makeItem({.id = "com.emberline.wrenfold::main", .x = 1370}),
      makeModule("Sound", 1340),
      makeItem({.id = "org.videolan.vlc::item-0", .x = 1310, .appName = "VLC"}),
      makeItem({.id = "com.ilsen.displays::main", .x = 1280, .appName = "Vistrel"}),
      makeItem({.id = "com.quillfen.hushmark::main", .x = 1250, .appName = "Hushmark"}),
      makeItem(
          {.id = "com.soundbox::item-0", .x = 200, .behindNotch = true, .appName = "Soundbox"}),
  };
}

TEST_F(PresetSelectionTest, DefaultOrderPutsAnchorsThenPrioritizedThenTheRest) {
  auto store = storeWith(liveBar());
  store->selectPreset(preset("trial", {"com.quillfen.hushmark", "sound", "com.ilsen.displays"}));

  EXPECT_THAT(
      store->config().orderedKeys,
      ElementsAre("com.apple.controlcenter::Clock", "com.emberline.wrenfold::main",
                  "com.quillfen.hushmark::main", "com.apple.controlcenter::Sound",
                  "com.soundbox::item-0", "com.ilsen.displays::main", "org.videolan.vlc::item-0"));
  // Hushmark and the item behind the notch that "sound" names must travel right: an apply
  // reaches it there. Vistrel keeps its slot and the others give way.
  EXPECT_THAT(store->modifiedItemIds(),
              UnorderedElementsAre("com.quillfen.hushmark::main", "com.soundbox::item-0"));
  EXPECT_EQ(store->statusMessage(),
            "Loaded preset 'Trial' (2 moved · 0 pt freed) · Click 'Apply to Menu Bar' to sync");
  EXPECT_EQ(store->config().activePresetId, "trial");
}

TEST_F(PresetSelectionTest, HiddenSetIsComputedOnceThenRemembered) {
  auto store = storeWith(liveBar());
  MenuBarPreset hidesVlc = preset("hides-vlc", {}, {"org.videolan.vlc"});
  store->selectPreset(hidesVlc);
  EXPECT_THAT(store->config().hiddenKeys, ElementsAre("org.videolan.vlc::item-0"));
  EXPECT_EQ(store->savedWidthPoints(), 28);

  StoreInternals::publishScannedItems(*store,
                                      {makeItem({.id = "org.videolan.vlc::item-1", .x = 1300})});
  store->selectPreset(hidesVlc);
  EXPECT_THAT(store->config().hiddenKeys, ElementsAre("org.videolan.vlc::item-0"));
  EXPECT_THAT(store->config().presetCustomHidden.at("hides-vlc"),
              ElementsAre("org.videolan.vlc::item-0"));
}

TEST_F(PresetSelectionTest, SavedOrderDropsVanishedKeysAndAppendsNewItems) {
  auto store = storeWith(liveBar());
  WrenfoldConfig config = store->config();
  config.presetCustomOrders["trial"] = {"com.gone::item-0", "com.quillfen.hushmark::main",
                                        "org.videolan.vlc::item-0"};
  config.presetCustomOrders["empty"] = {};
  writeFile(configFile(), encodeWrenfoldConfig(config));
  StoreInternals::loadConfig(*store);

  store->selectPreset(preset("trial", {}));
  EXPECT_THAT(store->config().orderedKeys,
              ElementsAre("com.quillfen.hushmark::main", "org.videolan.vlc::item-0",
                          "com.apple.controlcenter::Clock", "com.emberline.wrenfold::main",
                          "com.apple.controlcenter::Sound", "com.ilsen.displays::main",
                          "com.soundbox::item-0"));

  store->selectPreset(preset("empty", {"com.ilsen.displays"}));
  EXPECT_EQ(store->config().orderedKeys[2], "com.ilsen.displays::main");
}

TEST_F(PresetSelectionTest, SelectingAPresetSavesItAsActive) {
  auto store = storeWith(liveBar());
  store->selectPreset(builtInMenuBarPresets()[5]);
  EXPECT_EQ(decodeWrenfoldConfig(readFile(configFile()))->activePresetId, "dev-agent-fleet");
}

TEST_F(PresetSelectionTest, SavingAPresetTrimsItsNameFavoritesItAndNeverReusesAnId) {
  auto store = storeWith(liveBar());
  const std::string before = store->statusMessage();
  store->saveCurrentAsCustomPreset(" \n\t ");
  EXPECT_EQ(store->statusMessage(), before);
  EXPECT_THAT(store->config().customPresets, IsEmpty());

  store->saveCurrentAsCustomPreset("  Lecture / Demo \n", "Teaching & Classroom");
  store->saveCurrentAsCustomPreset("Second");
  const auto& presets = store->config().customPresets;
  ASSERT_EQ(presets.size(), 2u);
  EXPECT_EQ(presets[0].name, "Lecture / Demo");
  EXPECT_EQ(presets[0].category, "Teaching & Classroom");
  EXPECT_EQ(presets[0].badge, "CUSTOM");
  EXPECT_EQ(presets[0].prioritizedKeys, store->config().orderedKeys);
  EXPECT_NE(presets[0].id, presets[1].id);
  EXPECT_EQ(store->config().activePresetId, presets[1].id);
  EXPECT_EQ(store->statusMessage(), "Saved & favorited preset 'Second'");
  // Four default favourites plus two saved ones fill the bar.
  EXPECT_EQ(store->config().favoritePresetIds.size(), 6u);
  EXPECT_EQ(decodeWrenfoldConfig(readFile(configFile()))->customPresets, presets);
}

// A clock far past any real date still gives distinct, well-formed ids.
TEST_F(PresetSelectionTest, AClockFarOffGivesWholeNumberIds) {
  auto store = storeWith(liveBar());
  time_->sleep(Seconds(1e308));
  store->saveCurrentAsCustomPreset("Far");
  store->saveCurrentAsCustomPreset("Farther");
  const auto& presets = store->config().customPresets;
  ASSERT_EQ(presets.size(), 2u);
  EXPECT_EQ(presets[0].id, "custom-9007199254740992");
  EXPECT_EQ(presets[1].id, "custom-9007199254740993");
}

TEST_F(PresetSelectionTest, FavoritesNeverGrowBeyondSixAndTheLastGivesWay) {
  auto store = storeWith(liveBar());
  const auto& catalog = builtInMenuBarPresets();
  store->toggleFavoritePreset(catalog[1]);  // daw-audio-tracking: a default favourite
  EXPECT_EQ(store->statusMessage(), "Removed 'DAW & Audio Tracking Mode' from Favorites Bar");
  store->toggleFavoritePreset(catalog[2]);
  store->toggleFavoritePreset(catalog[4]);
  store->toggleFavoritePreset(catalog[6]);
  EXPECT_EQ(store->statusMessage(), "Added 'Deep Focus Terminal & Coding' to Favorites Bar (6/6)");
  store->toggleFavoritePreset(catalog[7]);
  EXPECT_THAT(store->config().favoritePresetIds,
              ElementsAre("studio-my-apps", "teaching-clean", "dev-agent-fleet",
                          "studio-mixing-clean", "classroom-84-lecture", "minimal-essentials"));
  EXPECT_EQ(decodeWrenfoldConfig(readFile(configFile()))->favoritePresetIds,
            store->config().favoritePresetIds);
}

}  // namespace
}  // namespace wrenfold

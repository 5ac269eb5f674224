#include "store/preset_views.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/preset_catalog.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> idsOf(const std::vector<MenuBarPreset>& presets) {
  std::vector<std::string> ids;
  for (const auto& preset : presets) ids.push_back(preset.id);
  return ids;
}

MenuBarPreset customPreset(std::string id, std::string category = "Custom") {
  MenuBarPreset preset;
  preset.id = std::move(id);
  preset.name = "Mine";
  preset.category = std::move(category);
  return preset;
}

TEST(PresetViews, AllPresetsAreTheCatalogThenTheUsersOwn) {
  WrenfoldConfig config;
  config.customPresets = {customPreset("custom-1"), customPreset("studio-my-apps")};
  auto ids = idsOf(allPresets(config));
  ASSERT_EQ(ids.size(), 10u);
  EXPECT_EQ(ids.front(), "studio-my-apps");
  EXPECT_EQ(ids[8], "custom-1");
  EXPECT_EQ(ids[9], "studio-my-apps");
}

TEST(PresetViews, ActivePresetFallsBackToTheStudioDefaultAndBuiltInsShadowCustomCopies) {
  WrenfoldConfig config;
  config.activePresetId = "custom-deleted";
  EXPECT_EQ(activePreset(config).id, "studio-my-apps");

  MenuBarPreset impostor = customPreset("dev-deep-focus");
  config.customPresets = {impostor};
  config.activePresetId = "dev-deep-focus";
  EXPECT_EQ(activePreset(config), builtInMenuBarPresets()[6]);

  config.customPresets = {customPreset("custom-7")};
  config.activePresetId = "custom-7";
  EXPECT_EQ(activePreset(config).name, "Mine");
}

TEST(PresetViews, CategoryFilterFallsBackToEverythingWhenItMatchesNothing) {
  WrenfoldConfig config;
  EXPECT_EQ(presetsInCategory(config, "Custom").size(), 8u);
  EXPECT_EQ(presetsInCategory(config, "All Categories").size(), 8u);
  EXPECT_THAT(idsOf(presetsInCategory(config, "Dev & AI Fleet")),
              ElementsAre("dev-agent-fleet", "dev-deep-focus"));
  config.customPresets = {customPreset("custom-1")};
  EXPECT_THAT(idsOf(presetsInCategory(config, "Custom")), ElementsAre("custom-1"));
}

TEST(PresetViews, FavoritesFollowTheUsersOrderOrFallBackToTheFirstThree) {
  WrenfoldConfig config;
  config.favoritePresetIds = {"minimal-essentials", "missing", "teaching-clean"};
  EXPECT_THAT(idsOf(favoritePresets(config)), ElementsAre("minimal-essentials", "teaching-clean"));
  EXPECT_TRUE(isFavoritePreset(config, builtInMenuBarPresets()[7]));
  EXPECT_FALSE(isFavoritePreset(config, builtInMenuBarPresets()[0]));

  for (auto ids : {std::vector<std::string>{}, std::vector<std::string>{"gone", "also-gone"}}) {
    config.favoritePresetIds = ids;
    EXPECT_THAT(idsOf(favoritePresets(config)),
                ElementsAre("studio-my-apps", "daw-audio-tracking", "studio-mixing-clean"));
  }
}

}  // namespace
}  // namespace wrenfold

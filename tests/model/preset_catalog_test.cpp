#include "model/preset_catalog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "model/wrenfold_config.h"

namespace wrenfold {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSubsetOf;

std::vector<std::string> ids(const std::vector<MenuBarPreset>& presets) {
  std::vector<std::string> result;
  for (const MenuBarPreset& preset : presets) result.push_back(preset.id);
  return result;
}

TEST(BuiltInMenuBarPresets, HoldsTheEightPresetsInOrder) {
  EXPECT_THAT(ids(builtInMenuBarPresets()),
              ElementsAre(kDefaultPresetId, "daw-audio-tracking", "studio-mixing-clean",
                          "teaching-clean", "classroom-84-lecture", "dev-agent-fleet",
                          "dev-deep-focus", "minimal-essentials"));
  EXPECT_THAT(defaultFavoritePresetIds(), IsSubsetOf(ids(builtInMenuBarPresets())));
}

TEST(BuiltInMenuBarPresets, EachPresetIsWellFormed) {
  const auto isLowerWordOrHyphen = [](char c) {
    return c == '-' || std::islower(static_cast<unsigned char>(c)) ||
           std::isdigit(static_cast<unsigned char>(c));
  };
  for (const MenuBarPreset& preset : builtInMenuBarPresets()) {
    SCOPED_TRACE(preset.id);
    EXPECT_TRUE(std::ranges::all_of(preset.id, isLowerWordOrHyphen));
    EXPECT_TRUE(std::ranges::none_of(
        preset.badge, [](char c) { return std::islower(static_cast<unsigned char>(c)); }));
    EXPECT_THAT(presetCategories(), Contains(preset.category));
    EXPECT_NE(preset.category, kAllCategories);
    EXPECT_NE(preset.category, kCustomCategory);
    EXPECT_THAT(preset.hideControlCenterModules, IsSubsetOf(preset.hiddenMatchers));
    EXPECT_EQ(presetFromJson(presetToJson(preset)), preset);
  }
}

TEST(PresetCategories, StartWithNoFilterAndEndWithCustom) {
  EXPECT_THAT(presetCategories(),
              ElementsAre(kAllCategories, "Studio & Audio", "Teaching & Classroom",
                          "Dev & AI Fleet", "Minimal & Travel", kCustomCategory));
}

}  // namespace
}  // namespace wrenfold

#include "model/menu_bar_preset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace wrenfold {
namespace {

using nlohmann::json;
using ::testing::IsEmpty;

TEST(PresetFromJson, FillsEverythingButIdAndName) {
  const std::optional<MenuBarPreset> preset = presetFromJson({{"id", "mine"}, {"name", "Mine"}});
  ASSERT_TRUE(preset);
  EXPECT_EQ(*preset, (MenuBarPreset{"mine", "Mine", "Custom", "", "CUSTOM", {}, {}, {}}));
}

TEST(PresetFromJson, WrongTypesFallBackKeyByKey) {
  const json object = {{"id", "mine"},
                       {"name", "Mine"},
                       {"category", 5},
                       {"subtitle", "kept"},
                       {"badge", nullptr},
                       {"prioritizedKeys", {"com.example.app", 1}},
                       {"hiddenMatchers", "Sound"},
                       {"hideControlCenterModules", {"Sound"}}};
  const std::optional<MenuBarPreset> preset = presetFromJson(object);
  ASSERT_TRUE(preset);
  EXPECT_EQ(preset->category, "Custom");
  EXPECT_EQ(preset->subtitle, "kept");
  EXPECT_EQ(preset->badge, "CUSTOM");
  EXPECT_THAT(preset->prioritizedKeys, IsEmpty());
  EXPECT_THAT(preset->hiddenMatchers, IsEmpty());
  EXPECT_THAT(preset->hideControlCenterModules, ::testing::ElementsAre("Sound"));
}

TEST(PresetFromJson, RejectsAMissingOrMistypedIdOrName) {
  const std::vector<std::pair<const char*, json>> cases = {
      {"no id", {{"name", "Mine"}}},
      {"no name", {{"id", "mine"}}},
      {"numeric id", {{"id", 3}, {"name", "Mine"}}},
      {"null name", {{"id", "mine"}, {"name", nullptr}}},
      {"not an object", json::array({"mine", "Mine"})},
  };
  for (const auto& [name, object] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(presetFromJson(object));
  }
}

TEST(PresetToJson, WritesAllEightKeysAndReadsBackEqual) {
  const MenuBarPreset preset{"mine", "Mine", "Custom", "", "", {}, {}, {}};
  const json object = presetToJson(preset);
  EXPECT_EQ(object.size(), 8u);
  EXPECT_TRUE(object.at("hiddenMatchers").is_array());
  EXPECT_EQ(presetFromJson(object), preset);
}

MenuBarItemFields item(std::string id, std::string bundleId, std::string appName, std::string title,
                       std::string description, std::optional<std::string> ccKey = std::nullopt) {
  MenuBarItemFields fields;
  fields.id = std::move(id);
  fields.bundleId = std::move(bundleId);
  fields.appName = std::move(appName);
  fields.itemTitle = std::move(title);
  fields.itemDescription = std::move(description);
  fields.controlCenterDefaultsKey = std::move(ccKey);
  return fields;
}

TEST(HiddenMatcherMatches, MatchesTextFieldsCaseInsensitivelyAndModuleKeysExactly) {
  struct Case {
    const char* name;
    std::string matcher;
    MenuBarItemFields item;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"id substring", "UserSwitcher",
       item("com.apple.controlcenter::UserSwitcher", "com.apple.controlcenter", "", "", "",
            "UserSwitcher"),
       true},
      {"bundle in other case", "com.microsoft.Outlook",
       item("com.microsoft.outlook::item-0", "com.microsoft.outlook", "", "", ""), true},
      {"name merely beginning with it", "Sound", item("x", "", "Soundboard Pro", "", ""), true},
      {"person named in description", "Ilsen Varrow",
       item("x", "", "", "", "ILSEN VARROW's account"), true},
      {"title never consulted", "Recognize Music", item("x", "", "", "Recognize Music", ""), false},
      {"module key equal in other case", "SOUND", item("x", "", "", "", "", "Sound"), true},
      {"module key is not a substring test", "Focus", item("x", "", "", "", "", "FocusModes"),
       false},
      {"module matched through its key", "Focus",
       item("com.apple.controlcenter::FocusModes", "com.apple.controlcenter", "", "", "",
            "FocusModes"),
       true},
      {"nothing in common", "org.videolan.vlc", item("x", "com.example.app", "App", "", ""), false},
      {"empty matcher", "", item("x", "", "", "", ""), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hiddenMatcherMatches(c.matcher, c.item), c.expected);
  }
}

}  // namespace
}  // namespace wrenfold

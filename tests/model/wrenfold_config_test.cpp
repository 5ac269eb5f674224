#include "model/wrenfold_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

namespace wrenfold {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Every field away from its default, with a slash and non-ASCII text in the preset's strings.
WrenfoldConfig populatedConfig() {
  WrenfoldConfig config;
  config.pinnedKeys = {"com.ilsen.displays::main", "com.quillfen.hushmark"};
  config.orderedKeys = {"com.example.app::item-0", "com.apple.controlcenter::Sound"};
  config.hiddenKeys = {"Battery", "org.videolan.vlc"};
  config.activePresetId = "stage-ab";
  config.favoritePresetIds = {"stage-ab", "teaching-clean"};
  config.presetCustomOrders = {{"teaching-clean", {"com.apple.controlcenter::Sound"}}};
  config.presetCustomHidden = {{"stage-ab", {"Battery"}}};
  config.customPresets = {{"stage-ab",
                           "Stage A/B · Bühne",
                           "Studio & Audio",
                           "84-101/102 demo",
                           "A/B",
                           {"com.quillfen.hushmark"},
                           {"Now Playing"},
                           {"NowPlaying"}}};
  config.showFloatingBar = true;
  config.autoApplyOnDrop = true;
  config.displayPresets = {{{1512, 982, true}, "teaching-clean"},
                           {{1920, 1080, false}, "stage-ab"}};
  return config;
}

json populatedJson() { return json::parse(encodeWrenfoldConfig(populatedConfig())); }

TEST(DecodeWrenfoldConfig, RejectsTextThatIsNotAJsonObject) {
  for (const char* text :
       {"", "   ", "{\"schemaVersion\":4,", "[]", "\"config\"", "null", "4", "{\"a\":\"\xFF\"}"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(decodeWrenfoldConfig(text));
  }
}

TEST(DecodeWrenfoldConfig, EmptyObjectGivesANewConfiguration) {
  EXPECT_EQ(decodeWrenfoldConfig("{}"), WrenfoldConfig{});
}

TEST(DecodeWrenfoldConfig, NewAndPopulatedConfigurationsRoundTripUnchanged) {
  for (const WrenfoldConfig& config : {WrenfoldConfig{}, populatedConfig()}) {
    EXPECT_EQ(decodeWrenfoldConfig(encodeWrenfoldConfig(config)), config);
  }
}

// What cannot be read is left out alone, down to one element of a list, one saved list of a map
// or one preset, and named by its place, so that a save writes back everything else.
TEST(DecodeWrenfoldConfig, MalformedValuesAreDroppedAloneAndNamed) {
  struct Case {
    const char* key;
    json value;
    std::function<void(WrenfoldConfig&)> fallBack;
    std::vector<std::string> dropped;
  };
  const WrenfoldConfig fresh;
  const std::vector<Case> cases = {
      {"pinnedKeys", nullptr, [](auto& c) { c.pinnedKeys.clear(); }, {}},
      {"orderedKeys", 5, [](auto& c) { c.orderedKeys.clear(); }, {"/orderedKeys"}},
      {"hiddenKeys",
       {"Battery", 3},
       [](auto& c) { c.hiddenKeys = {"Battery"}; },
       {"/hiddenKeys/1"}},
      {"activePresetId",
       7,
       [&](auto& c) { c.activePresetId = fresh.activePresetId; },
       {"/activePresetId"}},
      {"favoritePresetIds",
       {1},
       [&](auto& c) { c.favoritePresetIds.clear(); },
       {"/favoritePresetIds/0"}},
      {"presetCustomOrders",
       json::array(),
       [](auto& c) { c.presetCustomOrders.clear(); },
       {"/presetCustomOrders"}},
      {"presetCustomOrders",
       {{"a", {"x"}}, {"b/c", "x"}},
       [](auto& c) {
         c.presetCustomOrders = {{"a", {"x"}}};
       },
       {"/presetCustomOrders/b~1c"}},
      {"presetCustomHidden",
       {{"a", {"x", nullptr}}},
       [](auto& c) {
         c.presetCustomHidden = {{"a", {"x"}}};
       },
       {"/presetCustomHidden/a/1"}},
      {"customPresets",
       {{{"name", 42}, {"id", "b"}}, {{"id", "a"}, {"name", "A"}}},
       [](auto& c) {
         c.customPresets = {*presetFromJson({{"id", "a"}, {"name", "A"}})};
       },
       {"/customPresets/0"}},
      {"customPresets",
       json::object(),
       [](auto& c) { c.customPresets.clear(); },
       {"/customPresets"}},
      {"showFloatingBar", 1, [](auto& c) { c.showFloatingBar = false; }, {"/showFloatingBar"}},
      {"autoApplyOnDrop", "true", [](auto& c) { c.autoApplyOnDrop = false; }, {"/autoApplyOnDrop"}},
      // A tie that is no display's, and a second tie of one display, which the first holds.
      {"displayPresets",
       {{{"width", 1920}, {"height", 1080}, {"notch", false}, {"presetId", "a"}},
        {{"width", 0}, {"height", 1080}, {"notch", false}, {"presetId", "b"}},
        {{"width", 1920}, {"height", 1080.5}, {"notch", false}, {"presetId", "c"}},
        {{"width", 1920}, {"height", 1080}, {"notch", "no"}, {"presetId", "d"}},
        {{"width", 99999}, {"height", 1080}, {"notch", false}, {"presetId", "e"}},
        {{"width", 1512}, {"height", 982}, {"notch", true}, {"presetId", ""}},
        {{"width", 1920}, {"height", 1080}, {"notch", false}, {"presetId", "f"}}},
       [](auto& c) {
         c.displayPresets = {{{1920, 1080, false}, "a"}};
       },
       {"/displayPresets/1", "/displayPresets/2", "/displayPresets/3", "/displayPresets/4",
        "/displayPresets/5", "/displayPresets/6"}},
      {"displayPresets",
       "1512x982",
       [](auto& c) { c.displayPresets.clear(); },
       {"/displayPresets"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
    json file = populatedJson();
    file[c.key] = c.value;
    WrenfoldConfig expected = populatedConfig();
    c.fallBack(expected);
    std::vector<std::string> dropped;
    const std::optional<WrenfoldConfig> config = decodeWrenfoldConfig(file.dump(), &dropped);
    ASSERT_TRUE(config);
    EXPECT_EQ(*config, expected);
    EXPECT_EQ(dropped, c.dropped);
  }
}

// Only a file that says it is from version 3 or before, or says nothing, is upgraded by emptying
// its item key lists; a version that cannot be read is reported and counts as this one.
TEST(DecodeWrenfoldConfig, OnlyAVersionOfThreeOrNoneEmptiesTheItemKeyLists) {
  struct Case {
    const char* name;
    json version;
    int expectedVersion;
    bool keepsLists;
  };
  const std::vector<Case> cases = {
      {"current", 4, 4, true},
      {"newer", 5, 5, true},
      {"three", 3, 4, false},
      {"negative", -2, 4, false},
      {"null", nullptr, 4, false},
      {"fraction", 4.5, 4, true},
      {"integral float", 4.0, 4, true},
      {"text", "4", 4, true},
      {"beyond int", 1LL << 40, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json file = populatedJson();
    file["schemaVersion"] = c.version;
    const std::optional<WrenfoldConfig> config = decodeWrenfoldConfig(file.dump());
    ASSERT_TRUE(config);
    EXPECT_EQ(config->schemaVersion, c.expectedVersion);
    EXPECT_EQ(!config->pinnedKeys.empty(), c.keepsLists);
  }
}

TEST(DecodeWrenfoldConfig, UpgradeEmptiesItemKeyListsAndKeepsTheRest) {
  json file = populatedJson();
  file["schemaVersion"] = 3;
  WrenfoldConfig expected = populatedConfig();
  expected.pinnedKeys.clear();
  expected.orderedKeys.clear();
  expected.hiddenKeys.clear();
  expected.presetCustomOrders.clear();
  expected.presetCustomHidden.clear();
  EXPECT_EQ(decodeWrenfoldConfig(file.dump()), expected);
  file.erase("schemaVersion");
  EXPECT_EQ(decodeWrenfoldConfig(file.dump()), expected);
}

TEST(DecodeWrenfoldConfig, RepeatedKeysInAnOrderKeepTheirFirstPlace) {
  json file = populatedJson();
  file["orderedKeys"] = {"a", "b", "a", "c", "b"};
  file["presetCustomOrders"] = {{"teaching-clean", {"x", "x", "y"}}};
  file["hiddenKeys"] = {"h", "h"};
  const std::optional<WrenfoldConfig> config = decodeWrenfoldConfig(file.dump());
  ASSERT_TRUE(config);
  EXPECT_THAT(config->orderedKeys, ElementsAre("a", "b", "c"));
  EXPECT_THAT(config->presetCustomOrders.at("teaching-clean"), ElementsAre("x", "y"));
  EXPECT_THAT(config->hiddenKeys, ElementsAre("h", "h"));
}

TEST(DecodeWrenfoldConfig, AcceptsEscapedAndPlainSlashes) {
  for (const char* text : {R"({"activePresetId":"a\/b"})", R"({"activePresetId":"a/b"})"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(decodeWrenfoldConfig(text)->activePresetId, "a/b");
  }
}

// A newer version's keys outlive a save by this one.
TEST(EncodeWrenfoldConfig, WritesBackTheKeysItDoesNotKnow) {
  json file = populatedJson();
  file["schemaVersion"] = 7;
  file["windowScale"] = {{"x", 2}, {"names", {"a/b"}}};
  const std::optional<WrenfoldConfig> config = decodeWrenfoldConfig(file.dump());
  ASSERT_TRUE(config);

  const json saved = json::parse(encodeWrenfoldConfig(*config));

  EXPECT_EQ(saved["windowScale"], file["windowScale"]);
  EXPECT_EQ(saved["schemaVersion"], 7);
  EXPECT_EQ(decodeWrenfoldConfig(saved.dump()), config);
}

TEST(EncodeWrenfoldConfig, WritesAllElevenKeysCompactlyWithSlashesEscaped) {
  const std::string text = encodeWrenfoldConfig(WrenfoldConfig{});
  const json object = json::parse(text);
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  EXPECT_THAT(
      keys, ::testing::UnorderedElementsAre("schemaVersion", "pinnedKeys", "orderedKeys",
                                            "hiddenKeys", "activePresetId", "favoritePresetIds",
                                            "presetCustomOrders", "presetCustomHidden",
                                            "customPresets", "showFloatingBar", "autoApplyOnDrop"));
  EXPECT_THAT(text, HasSubstr(R"("presetCustomOrders":{})"));
  EXPECT_THAT(text, HasSubstr(R"("customPresets":[])"));
  EXPECT_THAT(text, Not(HasSubstr(" ")));

  const std::string populated = encodeWrenfoldConfig(populatedConfig());
  EXPECT_THAT(populated, HasSubstr(R"("name":"Stage A\/B · Bühne")"));
  EXPECT_THAT(populated, Not(HasSubstr("A/B")));
}

}  // namespace
}  // namespace wrenfold

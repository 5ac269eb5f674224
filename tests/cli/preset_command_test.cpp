#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "wrenfold_runner.h"

namespace wrenfold {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

class PresetCommandTest : public ::testing::Test {
 protected:
  testing::WrenfoldRunner runner_;
};

TEST_F(PresetCommandTest, SelectingByPartOfTheNamePersistsForTheNextCommand) {
  auto selected = runner_.run({"select", "clean bar"});
  ASSERT_EQ(selected.exitStatus, 0) << selected.err;
  EXPECT_THAT(selected.out, HasSubstr("Loaded preset 'Teaching & Screen-Share (Clean Bar)' ("));

  json config = json::parse(runner_.run({"config", "--json"}).out);
  EXPECT_EQ(config["config"]["activePresetId"], "teaching-clean");
  EXPECT_TRUE(config["config"]["presetCustomHidden"].contains("teaching-clean"));
}

TEST_F(PresetCommandTest, AmbiguousOrUnknownPresetsAreRefusedWithTheCandidates) {
  auto ambiguous = runner_.run({"select", "mode"});
  EXPECT_EQ(ambiguous.exitStatus, 2);
  EXPECT_THAT(ambiguous.err, HasSubstr("dev-agent-fleet"));
  EXPECT_EQ(runner_.run({"favorite", "no-such-preset"}).exitStatus, 2);
  EXPECT_EQ(runner_.run({"save-preset", "  "}).exitStatus, 2);
  EXPECT_EQ(runner_.run({"select"}).exitStatus, 2);
}

TEST_F(PresetCommandTest, SavedPresetsAreFavouritedAndListed) {
  auto saved =
      runner_.run({"save-preset", "Lab / Night", "--category", "Teaching & Classroom", "--json"});
  ASSERT_EQ(saved.exitStatus, 0) << saved.err;
  EXPECT_EQ(json::parse(saved.out)["statusMessage"], "Saved & favorited preset 'Lab / Night'");

  json presets = json::parse(runner_.run({"presets", "--json"}).out)["presets"];
  ASSERT_EQ(presets.size(), 9u);
  EXPECT_EQ(presets[8]["name"], "Lab / Night");
  EXPECT_EQ(presets[8]["category"], "Teaching & Classroom");
  EXPECT_EQ(presets[8]["active"], true);
  EXPECT_EQ(presets[8]["favorite"], true);

  auto unfavourited = runner_.run({"favorite", "Lab / Night"});
  EXPECT_THAT(unfavourited.out, HasSubstr("Removed 'Lab / Night' from Favorites Bar"));
}

}  // namespace
}  // namespace wrenfold

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "apply_support/apply_cases.h"
#include "cli/launched_program_fixture.h"

namespace wrenfold::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

// Each built-in preset selected and applied on the default laptop, with the program launched as
// the application launches it, and the result read from the simulated menu bar.
class PresetApplyEndToEndTest : public LaunchedProgramFixture,
                                public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override { launch(); }

  const MenuBarPreset& preset() const { return builtInPreset(GetParam()); }
  ApplyOutcome applyFully() { return applyAndJudge(*program_.store, *mac_, *time_); }
};

TEST_P(PresetApplyEndToEndTest, OneApplyMakesTheMenuBarLookLikeThePresetAndASecondMovesNothing) {
  program_.store->selectPreset(preset());
  const ApplyTargets targets = applyTargetsOf(*program_.store);
  ASSERT_THAT(targets.visible, ::testing::Not(IsEmpty()));

  const ApplyOutcome outcome = applyFully();

  // Hidden items off screen, the spacer 10000 points long with its place stored, the fixed
  // items rightmost: every rule the judge knows holds.
  EXPECT_THAT(outcome.findings, IsEmpty());
  // Every target the room holds shows, in target order, those behind the notch before included.
  EXPECT_THAT(outcome.shownOnScreen, ElementsAreArray(outcome.expectedOnScreen));
  EXPECT_THAT(outcome.expectedOnScreen, Not(IsEmpty()));

  const ApplyOutcome again = applyFully();

  EXPECT_THAT(again.findings, IsEmpty());
  EXPECT_THAT(again.dragged, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BuiltInPresets, PresetApplyEndToEndTest,
                         ::testing::ValuesIn(builtInPresetIds()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           std::string name = param.param;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

class RandomBarApplyTest : public SimulatedMacFixture {
 protected:
  std::vector<std::string> keysOfTheDefaultLaptop() {
    startMac();
    LaunchedProgram probe = launchProgram(platform_, [](MouseButton) {});
    EXPECT_TRUE(time_->runUntilIdle());
    std::vector<std::string> keys = movableKeys(*probe.store);
    probe = {};
    EXPECT_TRUE(time_->runUntilIdle());
    return keys;
  }
};

// Shuffled bars, random orders and hidden sets: wherever the items stand, behind the notch or
// the spacer included, one apply ends with the menu bar as asked.
TEST_F(RandomBarApplyTest, OneApplyConvergesFromEveryBar) {
  const std::vector<std::string> keys = keysOfTheDefaultLaptop();
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    startMacOnEmptyDisk();
    std::mt19937 random(seed);
    const RandomArrangement arrangement = randomArrangement(keys, seed % 2 == 0, random);

    const ApplyOutcome outcome =
        applyRandomArrangement(platform_, *mac_, *time_, arrangement, random);

    EXPECT_THAT(outcome.findings, IsEmpty());
  }
}

}  // namespace
}  // namespace wrenfold::testing

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/program_launch.h"
#include "support/apply_cases.h"
#include "support/simulated_mac_fixture.h"

namespace wrenfold::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// Each built-in preset selected and applied on the default laptop, with the program launched as
// the application launches it, and the result read from the simulated menu bar.
class PresetApplyEndToEndTest : public SimulatedMacFixture,
                                public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    startMac();
    program_ = launchProgram(platform_, [](MouseButton) {});
    ASSERT_TRUE(time_->runUntilIdle());
  }
  void TearDown() override {
    program_ = {};
    EXPECT_TRUE(time_->runUntilIdle());
  }

  const MenuBarPreset& preset() const { return builtInPreset(GetParam()); }
  ApplyOutcome applyFully() { return applyAndJudge(*program_.store, *mac_, *time_); }

  LaunchedProgram program_;
};

TEST_P(PresetApplyEndToEndTest, OneApplyMakesTheMenuBarLookLikeThePresetAndASecondMovesNothing) {
  program_.store->selectPreset(preset());
  const ApplyTargets targets = applyTargetsOf(*program_.store);
  ASSERT_THAT(targets.visible, ::testing::Not(IsEmpty()));

  const ApplyOutcome outcome = applyFully();

  // Hidden items off screen, the spacer 10000 points long with its place stored, the fixed
  // items rightmost: every rule the judge knows holds.
  EXPECT_THAT(outcome.findings, IsEmpty());
  // The visible targets were all on screen when the store last scanned, and hiding only frees
  // room, so on the default laptop every one of them must show, in target order.
  EXPECT_THAT(outcome.expectedOnScreen, ElementsAreArray(targets.visible));
  EXPECT_THAT(outcome.shownOnScreen, ElementsAreArray(targets.visible));
  // Nothing had to come back across the spacer, so each drag answers one misplaced item.
  ASSERT_TRUE(outcome.withinReach);
  EXPECT_THAT(outcome.dragged, UnorderedElementsAreArray(outcome.misplaced));

  const ApplyOutcome again = applyFully();

  EXPECT_THAT(again.findings, IsEmpty());
  EXPECT_THAT(again.dragged, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BuiltInPresets, PresetApplyEndToEndTest,
                         ::testing::ValuesIn(builtInPresetIds()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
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

// Shuffled bars, random orders and hidden sets. Where the bar leaves everything within the
// apply's reach a real menu bar has to end up as asked; the share of the others is a benchmark.
TEST_F(RandomBarApplyTest, OneApplyConvergesFromEveryBarThatLeavesEverythingWithinReach) {
  const std::vector<std::string> keys = keysOfTheDefaultLaptop();
  int withinReach = 0;
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    startMacOnEmptyDisk();
    std::mt19937 random(seed);
    const RandomArrangement arrangement = randomArrangement(keys, seed % 2 == 0, random);

    const ApplyOutcome outcome =
        applyRandomArrangement(platform_, *mac_, *time_, arrangement, random);

    if (!outcome.withinReach) continue;
    ++withinReach;
    EXPECT_THAT(outcome.findings, IsEmpty());
  }
  EXPECT_GT(withinReach, 0);
}

}  // namespace
}  // namespace wrenfold::testing

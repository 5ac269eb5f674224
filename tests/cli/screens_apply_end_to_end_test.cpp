#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "apply_support/apply_cases.h"
#include "apply_support/default_world_screens.h"
#include "platform/sim/files/sim_preferences.h"
#include "shell/core/program_launch.h"
#include "support/simulated_mac_fixture.h"

namespace wrenfold::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

constexpr char kSpacerPositionKey[] = "NSStatusItem Preferred Position WrenfoldHiddenSpacerItem";
constexpr char kAppliedMessageStart[] = "Applied & saved to preset '";
constexpr char kNotMovedFragment[] = "could not be moved:";

// Where the program finds its spacer's place when it starts.
enum class SpacerStart {
  neverStored,    // a first launch: the launch chooses the place
  nearRightEdge,  // 40 points from the screen's right edge, right of the program's own icon
};

using ScreenPresetStart = std::tuple<std::string, std::string, SpacerStart>;

void placeSpacer(SpacerStart start, sim::World& world) {
  auto& own = world.preferences[sim::kOwnPreferencesDomain];
  if (start == SpacerStart::neverStored) {
    own.erase(kSpacerPositionKey);
  } else {
    own.insert_or_assign(kSpacerPositionKey, 40.0);
  }
}

// Each built-in preset applied on every test screen, from a first launch and from a spacer left
// at the right end of the bar, with the program launched as the application launches it.
class ScreensApplyEndToEndTest : public SimulatedMacFixture,
                                 public ::testing::WithParamInterface<ScreenPresetStart> {
 protected:
  void SetUp() override {
    sim::Scenario scenario = defaultScenarioOnScreen(std::get<0>(GetParam()));
    placeSpacer(std::get<2>(GetParam()), scenario.world);
    startMac(scenario);
    program_ = launchProgram(platform_, [](MouseButton) {});
    ASSERT_TRUE(time_->runUntilIdle());
  }
  void TearDown() override {
    program_ = {};
    EXPECT_TRUE(time_->runUntilIdle());
  }

  const MenuBarPreset& preset() const { return builtInPreset(std::get<1>(GetParam())); }
  ApplyOutcome applyFully() { return applyAndJudge(*program_.store, *mac_, *time_); }

  LaunchedProgram program_;
};

TEST_P(ScreensApplyEndToEndTest, OneApplyShowsThePresetAndSaysWhatItCouldNotMove) {
  program_.store->selectPreset(preset());
  const ApplyTargets targets = applyTargetsOf(*program_.store);

  const ApplyOutcome outcome = applyFully();

  // Every visible target that fits stands in target order directly left of the fixed items,
  // every hidden one is off screen, the spacer hides them from its stored place.
  EXPECT_THAT(outcome.findings, IsEmpty());
  // Only a bar that shows the preset and leaves out nothing it has room for is reported as
  // applied; the program may have taken an item as behind the notch that now fits.
  const std::vector<std::string> leftOut =
      offScreenThoughTheyFit(world([](const sim::World& world) { return world; }), targets);
  SCOPED_TRACE("off screen though they fit: " + ::testing::PrintToString(leftOut));
  const std::string& message = program_.store->statusMessage();
  if (outcome.converged() && leftOut.empty()) {
    EXPECT_THAT(message, StartsWith(kAppliedMessageStart));
  } else {
    EXPECT_THAT(message,
                AllOf(Not(StartsWith(kAppliedMessageStart)), HasSubstr(kNotMovedFragment)));
  }

  SCOPED_TRACE("second apply");
  const ApplyOutcome again = applyFully();

  EXPECT_THAT(again.dragged, IsEmpty());
  EXPECT_THAT(again.findings, IsEmpty());
}

class PresetAfterPresetTest : public SimulatedMacFixture,
                              public ::testing::WithParamInterface<std::string> {};

// Each built-in preset applied after the one before it, the first after the last: what one
// preset hid or pushed behind the notch, the next one shows again.
TEST_P(PresetAfterPresetTest, EachApplyReachesItsPresetFromThePreviousOne) {
  startMac(defaultScenarioOnScreen(GetParam()));
  LaunchedProgram program = launchProgram(platform_, [](MouseButton) {});
  ASSERT_TRUE(time_->runUntilIdle());
  std::vector<std::string> ids = builtInPresetIds();
  ids.push_back(ids.front());
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    program.store->selectPreset(builtInPreset(id));
    const ApplyOutcome outcome = applyAndJudge(*program.store, *mac_, *time_);
    EXPECT_THAT(outcome.findings, IsEmpty());
  }
  program = {};
  EXPECT_TRUE(time_->runUntilIdle());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, PresetAfterPresetTest, ::testing::ValuesIn(screenNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           std::string name = param.param;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

std::string caseName(const ::testing::TestParamInfo<ScreenPresetStart>& info) {
  const auto& [screen, presetId, start] = info.param;
  std::string name = screen + "_" + presetId + "_" +
                     (start == SpacerStart::neverStored ? "firstLaunch" : "spacerNearRightEdge");
  std::ranges::replace(name, '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, ScreensApplyEndToEndTest,
    ::testing::Combine(::testing::ValuesIn(screenNames()), ::testing::ValuesIn(builtInPresetIds()),
                       ::testing::Values(SpacerStart::neverStored, SpacerStart::nearRightEdge)),
    caseName);

}  // namespace
}  // namespace wrenfold::testing

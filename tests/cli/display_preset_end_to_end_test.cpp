#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "apply_support/apply_cases.h"
#include "cli/launched_program_fixture.h"
#include "platform/sim/window_server/screen_change.h"

namespace wrenfold::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The laptop docked to an external display and back, with a preset tied to each, as the program
// launched by the application follows.
class DisplayPresetEndToEndTest : public LaunchedProgramFixture {
 protected:
  void SetUp() override { launch(); }

  void plugIn(double width, double height, bool notch) {
    sim::changeMainScreen(*mac_, width, height, notch);
    ASSERT_TRUE(time_->runUntilIdle());
  }

  // The bar as the store's arrangement wants it: every hidden item off the screen and the
  // visible ones in order, as far as the room goes.
  void expectConverged(const std::string& presetId) {
    WrenfoldStore& store = *program_.store;
    EXPECT_EQ(store.config().activePresetId, presetId);
    EXPECT_TRUE(store.lastArrangementReached()) << store.statusMessage();
    EXPECT_THAT(store.statusMessage(), StartsWith("Applied & saved to preset '"));
    for (const MenuBarItemRecord& item : store.hiddenFromBarItems()) {
      EXPECT_FALSE(store.menuBarGeometry().showsAt(item->x) && !item->isBehindNotchOrOffscreen)
          << item->id;
    }
  }

  // Where the window server put the clock: always the same way from the screen's right edge.
  double clockRightEdge() {
    return world([](const sim::World& w) {
      const auto clock = std::ranges::find_if(w.statusItems, [](const sim::SimStatusItem& item) {
        return item.spec.windowTitle == std::optional<std::string>("Clock");
      });
      return clock->x + clock->spec.length;
    });
  }
};

TEST_F(DisplayPresetEndToEndTest, EachScreenSelectsAndAppliesItsOwnPreset) {
  WrenfoldStore& store = *program_.store;
  const double clockMargin = 1512 - clockRightEdge();
  store.tiePresetToCurrentDisplay("teaching-clean");
  plugIn(1920, 1080, false);
  EXPECT_EQ(clockRightEdge(), 1920 - clockMargin);
  EXPECT_EQ(store.statusMessage(), "The main screen is now 1920 × 1080; no preset is tied to it");
  store.tiePresetToCurrentDisplay("dev-agent-fleet");

  plugIn(1512, 982, true);
  EXPECT_EQ(clockRightEdge(), 1512 - clockMargin);
  expectConverged("teaching-clean");

  plugIn(1920, 1080, false);
  expectConverged("dev-agent-fleet");

  const std::optional<std::string> saved = platform_.files->readFile(store.configURL());
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(decodeWrenfoldConfig(*saved)->displayPresets,
            (std::vector<DisplayPreset>{{{1512, 982, true}, "teaching-clean"},
                                        {{1920, 1080, false}, "dev-agent-fleet"}}));
}

// Untied, the screen goes back to following no preset, and a preset that is gone is no tie.
TEST_F(DisplayPresetEndToEndTest, AnUntiedScreenOnlyKeepsTheHiddenItemsOutOfSight) {
  WrenfoldStore& store = *program_.store;
  store.tiePresetToCurrentDisplay("teaching-clean");
  store.tiePresetToCurrentDisplay("");
  EXPECT_EQ(store.statusMessage(), "No preset is tied to 1512 × 982 with a notch any more");
  store.tiePresetToCurrentDisplay("");
  EXPECT_EQ(store.statusMessage(), "No preset is tied to 1512 × 982 with a notch");
  store.tiePresetToCurrentDisplay("no-such-preset");
  EXPECT_EQ(store.statusMessage(), "There is no preset 'no-such-preset'");
  EXPECT_EQ(store.presetTiedToCurrentDisplay(), nullptr);

  const std::string activeBefore = store.config().activePresetId;
  plugIn(3840, 2160, false);
  plugIn(1512, 982, true);
  EXPECT_EQ(store.config().activePresetId, activeBefore);
  EXPECT_THAT(store.statusMessage(), HasSubstr("no preset is tied to it"));
}

}  // namespace
}  // namespace wrenfold::testing

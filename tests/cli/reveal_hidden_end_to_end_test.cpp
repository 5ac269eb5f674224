#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apply_support/apply_cases.h"
#include "apply_support/default_world_screens.h"
#include "cli/launched_program_fixture.h"
#include "platform/sim/window_server/user_clicks.h"

namespace wrenfold::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr char kConfigFile[] = "/Users/ivarrow/.config/wrenfold/config.json";

// A preset that hides several items, applied on each test screen; then "Show Hidden Items" as the
// program launched by the application runs it.
class RevealHiddenEndToEndTest : public LaunchedProgramFixture,
                                 public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    launchOn(defaultScenarioOnScreen(GetParam()));
    program_.store->selectPreset(builtInPreset("teaching-clean"));
    ASSERT_THAT(applyAndJudge(*program_.store, *mac_, *time_).findings, IsEmpty());
  }
  // The windows of the items the arrangement hides that the screen shows now, where a user sees
  // them: on screen and clear of the notch.
  std::vector<std::uint32_t> hiddenItemsInSight() {
    std::vector<std::uint32_t> windows;
    for (const MenuBarItemRecord& item : program_.store->hiddenFromBarItems()) {
      windows.push_back(item->windowID);
    }
    return world([&](const sim::World& w) {
      std::vector<std::uint32_t> inSight;
      for (const sim::SimStatusItem& item : w.statusItems) {
        const bool clearOfNotch = !w.screen.notch ||
                                  item.x + item.spec.length <= w.screen.notch->fromX ||
                                  item.x >= w.screen.notch->toX;
        if (std::ranges::count(windows, item.windowNumber) && item.onScreen && clearOfNotch &&
            item.x >= w.screen.appMenusEndX) {
          inSight.push_back(item.windowNumber);
        }
      }
      return inSight;
    });
  }
};

// The items come into sight for the time asked, as many as the bar has room for (all of them on
// the widest screen) and exactly as many as the message says, then go again; the arrangement on
// disk never changes.
TEST_P(RevealHiddenEndToEndTest, ShowsTheHiddenItemsForAWhileAndHidesThemAgain) {
  WrenfoldStore& store = *program_.store;
  const std::size_t hidden = store.hiddenFromBarItems().size();
  ASSERT_GT(hidden, 1u);
  ASSERT_THAT(hiddenItemsInSight(), IsEmpty());
  const std::optional<std::string> arrangement = platform_.files->readFile(kConfigFile);

  store.showHiddenItems(5);
  time_->advance(Seconds(0.3));
  const std::size_t inSight = hiddenItemsInSight().size();
  EXPECT_EQ(static_cast<std::size_t>(store.lastReveal().shown), inSight);
  if (GetParam() == "3840") {
    EXPECT_EQ(inSight, hidden);
  }
  if (inSight == hidden) {
    EXPECT_THAT(store.statusMessage(),
                StartsWith("Showing " + std::to_string(hidden) + " hidden item(s) for 5 s: "));
  } else if (inSight == 0) {
    EXPECT_THAT(store.statusMessage(), StartsWith("The hidden items found no room"));
  } else {
    EXPECT_THAT(store.statusMessage(), HasSubstr(" of " + std::to_string(hidden)));
    EXPECT_THAT(store.statusMessage(), HasSubstr("· no room for"));
  }

  time_->advance(Seconds(5));
  EXPECT_THAT(hiddenItemsInSight(), IsEmpty());
  EXPECT_TRUE(store.lastReveal().hiddenAgain);
  EXPECT_EQ(store.statusMessage(), "Hid " + std::to_string(hidden) + " item(s) again");
  EXPECT_EQ(platform_.files->readFile(kConfigFile), arrangement);
}

// An apply during the reveal takes the spacer over; the reveal's end then leaves the bar alone.
TEST_P(RevealHiddenEndToEndTest, AnApplyDuringTheRevealEndsIt) {
  WrenfoldStore& store = *program_.store;
  store.showHiddenItems(5);
  time_->advance(Seconds(1));
  ASSERT_THAT(applyAndJudge(store, *mac_, *time_).findings, IsEmpty());
  const std::string applied = store.statusMessage();
  time_->advance(Seconds(5));
  EXPECT_THAT(hiddenItemsInSight(), IsEmpty());
  EXPECT_EQ(store.statusMessage(), applied);
}

// The user's click on a revealed item keeps the reveal (it opens that item's menu); a click
// anywhere else ends it at once, well before its time.
TEST_P(RevealHiddenEndToEndTest, AClickElsewhereEndsTheReveal) {
  WrenfoldStore& store = *program_.store;
  store.showHiddenItems(60);
  time_->advance(Seconds(0.3));
  const std::vector<std::uint32_t> inSight = hiddenItemsInSight();
  if (inSight.empty()) GTEST_SKIP() << "no room for the hidden items on this screen";
  const sim::SimStatusItem revealed = world([&](const sim::World& w) {
    return *std::ranges::find(w.statusItems, inSight.front(), &sim::SimStatusItem::windowNumber);
  });

  world([&](sim::World& w) { w.cursor = Point{revealed.x + 2, revealed.y + 2}; });
  sim::noteUserClick(*mac_);
  time_->advance(Seconds(1));
  EXPECT_EQ(hiddenItemsInSight(), inSight);

  world([&](sim::World& w) { w.cursor = Point{w.screen.width / 2, w.screen.height / 2}; });
  sim::noteUserClick(*mac_);
  time_->advance(Seconds(1));
  EXPECT_THAT(hiddenItemsInSight(), IsEmpty());
  EXPECT_TRUE(store.lastReveal().hiddenAgain);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RevealHiddenEndToEndTest, ::testing::ValuesIn(screenNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           std::string name = param.param;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace wrenfold::testing

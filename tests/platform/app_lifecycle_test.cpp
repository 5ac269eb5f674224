#include "platform/sim/processes/app_lifecycle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "mac_test_fixture.h"
#include "platform/sim/window_server/menu_bar_layout.h"

namespace wrenfold::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

std::vector<std::string> titlesRightToLeft(const World& world) {
  std::vector<std::string> titles;
  for (const auto& item : world.statusItems) {
    titles.push_back(item.spec.windowTitle.value_or("?") + "@" + std::to_string(item.ownerPid));
  }
  return titles;
}

std::set<std::uint32_t> windowNumbers(const World& world) {
  std::set<std::uint32_t> numbers;
  for (const auto& item : world.statusItems) {
    numbers.insert(item.windowNumber);
  }
  return numbers;
}

ControlCenterModule module(const std::string& key, bool visibleByDefault, bool fixedRight = false) {
  ControlCenterModule module{key, {}, visibleByDefault, fixedRight};
  module.item.windowTitle = key == "ControlCenter" ? "BentoBox-0" : key;
  module.item.autosaveName = key;
  return module;
}

using AppLifecycleTest = MacTest;

TEST_F(AppLifecycleTest, LaunchedAppCreatesItsItemsWhereItsPreferencesSayAndTakesThemWhenItQuits) {
  World world;
  world.preferences["com.emberline.kempt"][preferredPositionKey("Meter")] = 10.0;
  makeMac(world);
  const AppDefinition kempt = appWithItems("Kempt", "com.emberline.kempt", {"Kempt", "Meter"});

  mac->withWorld([&](World& live) {
    EXPECT_EQ(launchApplication(live, appWithItems("Other", "com.other", {"Other"}), 1), 400);
    EXPECT_EQ(launchApplication(live, kempt, 2), 401);
    EXPECT_EQ(live.nextPid, 402);
    // The item with a position stored in the app's domain goes to the right end; the other
    // takes the leftmost slot.
    EXPECT_THAT(titlesRightToLeft(live), ElementsAre("Meter@401", "Kempt@401", "Other@400"));

    EXPECT_TRUE(endApplication(live, 401, /*force=*/false, 3));
    EXPECT_THAT(titlesRightToLeft(live), ElementsAre("Other@400"));
    ASSERT_EQ(live.applications.size(), 1u);
    EXPECT_EQ(live.applications[0].pid, 400);
    EXPECT_FALSE(endApplication(live, 401, /*force=*/true, 4));
  });
  EXPECT_THAT(eventsOfKind("launch"), ElementsAre(SimEvent{1, "launch", {"400", "Other"}},
                                                  SimEvent{2, "launch", {"401", "Kempt"}}));
  EXPECT_THAT(eventsOfKind("quit"), ElementsAre(SimEvent{3, "quit", {"401", "Kempt"}}));
}

TEST_F(AppLifecycleTest, AppThatIgnoresQuitRequestsEndsOnlyWhenForced) {
  makeMac(World{});
  AppDefinition stubborn = appWithItems("Stubborn", "com.stubborn", {"Stubborn"});
  stubborn.onTerminate = TerminateBehavior::ignores;

  mac->withWorld([&](World& live) {
    const auto pid = launchApplication(live, stubborn, 1);
    EXPECT_FALSE(endApplication(live, pid, /*force=*/false, 2));
    EXPECT_THAT(titlesRightToLeft(live), ElementsAre("Stubborn@400"));
    EXPECT_TRUE(endApplication(live, pid, /*force=*/true, 3));
    EXPECT_THAT(live.statusItems, IsEmpty());
    EXPECT_THAT(live.applications, IsEmpty());
  });
  EXPECT_THAT(eventsOfKind("terminate-ignored"),
              ElementsAre(SimEvent{2, "terminate-ignored", {"400", "Stubborn"}}));
  EXPECT_THAT(eventsOfKind("force-quit"),
              ElementsAre(SimEvent{3, "force-quit", {"400", "Stubborn"}}));
}

TEST_F(AppLifecycleTest, ControlCenterRestartShowsTheModulesItsPreferencesShowInNewWindows) {
  World world;
  world.controlCenterModules = {
      module("Clock", true, /*fixedRight=*/true),
      module("ControlCenter", true, /*fixedRight=*/true),
      module("Battery", false),    // user scope true shows it
      module("WiFi", true),        // user scope false wins over the host's 18
      module("Sound", false),      // host 18 shows it
      module("Bluetooth", true),   // host 8 hides it
      module("AirDrop", false),    // host 2 says nothing: the default
      module("Display", true),     // nothing stored: the default
      module("FocusModes", true),  // a user value that is not a bool says nothing
  };
  auto& user = world.preferences["com.apple.controlcenter"];
  auto& host = world.currentHostPreferences["com.apple.controlcenter"];
  user["NSStatusItem Visible Battery"] = true;
  user["NSStatusItem Visible WiFi"] = false;
  host["WiFi"] = std::int64_t{18};
  host["Sound"] = std::int64_t{18};
  host["Bluetooth"] = std::int64_t{8};
  host["AirDrop"] = std::int64_t{2};
  user["NSStatusItem Visible FocusModes"] = std::string("false");
  makeMac(world);

  mac->withWorld([](World& live) { restartControlCenter(live, 1); });
  const World first = snapshot();
  ASSERT_EQ(first.applications.size(), 1u);
  EXPECT_EQ(first.applications[0].app.bundleId, "com.apple.controlcenter");
  const auto titles = titlesRightToLeft(first);
  ASSERT_EQ(titles.size(), 6u);
  EXPECT_EQ(titles[0], "Clock@400");
  EXPECT_EQ(titles[1], "BentoBox-0@400");
  EXPECT_THAT(std::vector(titles.begin() + 2, titles.end()),
              UnorderedElementsAre("Battery@400", "Sound@400", "Display@400", "FocusModes@400"));

  mac->withWorld([](World& live) { restartControlCenter(live, 2); });
  const World second = snapshot();
  ASSERT_EQ(second.applications.size(), 1u);
  EXPECT_EQ(second.applications[0].pid, 401);
  EXPECT_EQ(second.statusItems.size(), 6u);
  std::set<std::uint32_t> both = windowNumbers(first);
  both.merge(windowNumbers(second));
  EXPECT_EQ(both.size(), 12u) << "every window is new";
  EXPECT_THAT(eventsOfKind("controlcenter-restart"),
              ElementsAre(SimEvent{1, "controlcenter-restart", {"", "400"}},
                          SimEvent{2, "controlcenter-restart", {"400", "401"}}));
}

}  // namespace
}  // namespace wrenfold::sim

#include "platform/sim/window_server/sim_window_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "menu_bar_fixture.h"

namespace wrenfold::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::Optional;

using SimWindowListTest = MenuBarTest;

TEST_F(SimWindowListTest, ListsVisibleStatusItemsRightToLeftThenTheMenuBarAndTheFrontWindow) {
  World world = menuBarWorld();
  world.statusItems.resize(3);  // Clock, CC, A
  world.statusItems.push_back(statusItem(110, kAlphaPid, "Hidden", 30));
  world.statusItems.back().visible = false;
  world.statusItems.push_back(statusItem(111, kBetaPid, "Wide", 900));
  world.applications[2].isActive = true;  // Beta
  SimWindowList windowList(makeMac(world));

  const auto windows = windowList.copyWindowInfo();

  ASSERT_TRUE(windows);
  EXPECT_THAT(*windows, ElementsAre(Field(&WindowInfo::name, Optional(std::string("Clock"))),
                                    Field(&WindowInfo::name, Optional(std::string("CC"))),
                                    Field(&WindowInfo::name, Optional(std::string("A"))),
                                    Field(&WindowInfo::name, Optional(std::string("Wide"))),
                                    Field(&WindowInfo::layer, Optional(24)),
                                    Field(&WindowInfo::layer, Optional(0))));
  EXPECT_EQ((*windows)[2], (WindowInfo{.windowNumber = 103,
                                       .ownerPid = kAlphaPid,
                                       .ownerName = "Alpha",
                                       .name = "A",
                                       .layer = kStatusItemWindowLayer,
                                       .bounds = WindowBounds{862, 0, 40, 24},
                                       .isOnscreen = 1}));
  EXPECT_EQ((*windows)[3].bounds, (WindowBounds{-900, 0, 900, 24}));
  EXPECT_EQ((*windows)[3].isOnscreen, 0);
  EXPECT_EQ((*windows)[5].ownerName, "Beta");
}

TEST_F(SimWindowListTest, QuirksLeaveOutTheirKeys) {
  struct Case {
    std::string name;
    WindowListQuirks quirks;
    WindowInfo expected;
  };
  const WindowInfo plain{.windowNumber = 103,
                         .ownerPid = kAlphaPid,
                         .ownerName = "Alpha",
                         .name = "A",
                         .layer = kStatusItemWindowLayer,
                         .bounds = WindowBounds{862, 0, 40, 24},
                         .isOnscreen = 1};
  std::vector<Case> cases(5, Case{"", {}, plain});
  cases[0].name = "missing name";
  cases[0].quirks.missingName = true;
  cases[0].expected.name.reset();
  cases[1].name = "missing bounds";
  cases[1].quirks.missingBounds = true;
  cases[1].expected.bounds.reset();
  cases[2].name = "missing Y";
  cases[2].quirks.missingY = true;
  cases[2].expected.bounds->y.reset();
  cases[3].name = "missing width";
  cases[3].quirks.missingWidth = true;
  cases[3].expected.bounds->width.reset();
  cases[4].name = "on-screen flag of another type";
  cases[4].quirks.onscreenNotAnInteger = true;
  cases[4].expected.isOnscreen.reset();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    World world = menuBarWorld();
    world.statusItems[2].spec.windowQuirks = test.quirks;
    SimWindowList windowList(makeMac(world));
    EXPECT_EQ(windowList.copyWindowInfo()->at(2), test.expected);
  }
}

TEST_F(SimWindowListTest, AnUntitledWindowOfTheProgramIsNamedAfterItsProcess) {
  World world = menuBarWorld();
  world.statusItems[2].ownerPid = kProgramPid;
  world.statusItems[2].spec.windowTitle.reset();
  SimWindowList windowList(makeMac(world));

  const WindowInfo window = windowList.copyWindowInfo()->at(2);

  EXPECT_EQ(window.name, std::nullopt);
  EXPECT_EQ(window.ownerName, "Wrenfold");
}

TEST_F(SimWindowListTest, NoListWhileTheWindowServerGivesNone) {
  World world = menuBarWorld();
  world.windowListAvailable = false;
  SimWindowList windowList(makeMac(world));
  EXPECT_EQ(windowList.copyWindowInfo(), std::nullopt);
}

}  // namespace
}  // namespace wrenfold::sim

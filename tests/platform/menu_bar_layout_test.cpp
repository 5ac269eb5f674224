#include "platform/sim/window_server/menu_bar_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "menu_bar_fixture.h"

namespace wrenfold::sim {
namespace {

using ::testing::ElementsAre;

struct Placement {
  std::string title;
  double x;
  bool onScreen;
};

void expectPlacements(const World& world, const std::vector<Placement>& expected) {
  ASSERT_EQ(world.statusItems.size(), expected.size());
  for (std::size_t index = 0; index < expected.size(); ++index) {
    const SimStatusItem& item = world.statusItems[index];
    SCOPED_TRACE(expected[index].title);
    EXPECT_EQ(item.spec.windowTitle, expected[index].title);
    EXPECT_EQ(item.x, expected[index].x);
    EXPECT_EQ(item.y, 0);
    EXPECT_EQ(item.onScreen, expected[index].onScreen);
  }
}

TEST(MenuBarLayout, PlacesItemsEdgeToEdgeFromTheRightAndOverflowsPastTheAppMenus) {
  World world = menuBarWorld();
  world.statusItems[3].visible = false;  // B takes no room
  layOutMenuBar(world);
  expectPlacements(world, {{"Clock", 932, true},
                           {"CC", 902, true},
                           {"A", 862, true},
                           {"B", 862, false},
                           {"C", 822, true},
                           {"D", 782, true},
                           {"E", 742, true},
                           {"F", 702, true},
                           {"G", -40, false}});
}

TEST(MenuBarLayout, WithANotchItemsStopAtItsRightEdgeAndEverythingLeftOfTheFirstMisfitOverflows) {
  World world = menuBarWorld();
  world.screen.notch = NotchBand{600, 760};
  world.statusItems[6].spec.length = 10;  // E would fit in the gap, but D before it does not
  layOutMenuBar(world);
  expectPlacements(world, {{"Clock", 932, true},
                           {"CC", 902, true},
                           {"A", 862, true},
                           {"B", 822, true},
                           {"C", 782, true},
                           {"D", -40, false},
                           {"E", -50, false},
                           {"F", -90, false},
                           {"G", -130, false}});
}

TEST(MenuBarLayout, AWideItemPushesEverythingLeftOfItOffScreenAndANarrowOneLetsThemBack) {
  World world = menuBarWorld();
  SimStatusItem& spacer = world.statusItems[4];  // C
  spacer.spec.length = 10000;
  layOutMenuBar(world);
  expectPlacements(world, {{"Clock", 932, true},
                           {"CC", 902, true},
                           {"A", 862, true},
                           {"B", 822, true},
                           {"C", -10000, false},
                           {"D", -10040, false},
                           {"E", -10080, false},
                           {"F", -10120, false},
                           {"G", -10160, false}});

  world.statusItems[4].spec.length = 18;
  layOutMenuBar(world);
  EXPECT_EQ(world.statusItems[4].x, 804);
  EXPECT_EQ(world.statusItems[6].x, 724);
  EXPECT_TRUE(world.statusItems[6].onScreen);
  EXPECT_FALSE(world.statusItems[7].onScreen);
}

struct NewItemCase {
  std::string name;
  std::optional<PreferenceValue> storedPosition;
  bool fixedRight;
  std::vector<std::string> expectedOrder;
  double expectedX;
};

TEST(MenuBarLayout, ANewItemTakesItsPreferredPositionOrTheLeftmostSlotOnScreen) {
  const std::vector<NewItemCase> cases = {
      // Right edge 1000 - 150 = 850: right of B, the first movable item whose middle is left.
      {"stored double",
       PreferenceValue{150.0},
       false,
       {"Clock", "CC", "A", "N", "B", "C", "D", "E", "F", "G"},
       822},
      {"stored integer",
       PreferenceValue{std::int64_t{150}},
       false,
       {"Clock", "CC", "A", "N", "B", "C", "D", "E", "F", "G"},
       822},
      {"right of everything stays left of the fixed items",
       PreferenceValue{0.0},
       false,
       {"Clock", "CC", "N", "A", "B", "C", "D", "E", "F", "G"},
       862},
      {"left of the screen lands right of the first item that overflowed",
       PreferenceValue{990.0},
       false,
       {"Clock", "CC", "A", "B", "C", "D", "E", "N", "F", "G"},
       -40},
      {"without a stored position it pushes the leftmost on-screen item one slot left",
       std::nullopt,
       false,
       {"Clock", "CC", "A", "B", "C", "D", "N", "E", "F", "G"},
       702},
      {"a stored value that is not a number counts as none",
       PreferenceValue{true},
       false,
       {"Clock", "CC", "A", "B", "C", "D", "N", "E", "F", "G"},
       702},
      {"fixed-right goes after the fixed items already there",
       PreferenceValue{150.0},
       true,
       {"Clock", "CC", "N", "A", "B", "C", "D", "E", "F", "G"},
       862},
  };
  for (const NewItemCase& test : cases) {
    SCOPED_TRACE(test.name);
    World world = menuBarWorld();
    layOutMenuBar(world);
    if (test.storedPosition) {
      world.preferences["com.example.new"][preferredPositionKey("N")] = *test.storedPosition;
    }
    StatusItemTemplate spec;
    spec.windowTitle = "N";
    spec.autosaveName = "N";
    spec.length = 40;

    EXPECT_EQ(addStatusItem(world, 40, "com.example.new", spec, test.fixedRight), 200u);

    EXPECT_EQ(world.nextWindowNumber, 201u);
    std::vector<std::string> order;
    for (const SimStatusItem& item : world.statusItems) {
      order.push_back(*item.spec.windowTitle);
      if (item.windowNumber == 200) {
        EXPECT_EQ(item.x, test.expectedX);
        EXPECT_EQ(item.onScreen, test.expectedX > 0);
      }
    }
    EXPECT_EQ(order, test.expectedOrder);
  }
}

TEST(MenuBarLayout, ItemsOfAProcessThatEndsLeaveAndTheRestCloseUp) {
  World world = menuBarWorld();
  layOutMenuBar(world);
  world.heldItem = HeldItem{103, Point{880, 14}};

  removeStatusItemsOf(world, kAlphaPid);

  EXPECT_FALSE(world.heldItem);
  expectPlacements(world, {{"Clock", 932, true},
                           {"CC", 902, true},
                           {"C", 862, true},
                           {"D", 822, true},
                           {"E", 782, true},
                           {"F", 742, true},
                           {"G", 702, true}});
}

TEST(MenuBarLayout, PreferredPositionKeyNamesTheAutosaveName) {
  EXPECT_EQ(preferredPositionKey("WrenfoldHiddenSpacerItem"),
            "NSStatusItem Preferred Position WrenfoldHiddenSpacerItem");
}

}  // namespace
}  // namespace wrenfold::sim

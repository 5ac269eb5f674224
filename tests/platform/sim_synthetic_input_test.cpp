#include "platform/sim/window_server/sim_synthetic_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "menu_bar_fixture.h"
#include "platform/sim/window_server/menu_bar_layout.h"

namespace wrenfold::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;

constexpr double kMenuBarY = 14;

class SimSyntheticInputTest : public MenuBarTest {
 protected:
  SimSyntheticInputTest() {
    makeMac(menuBarWorld());
    input = std::make_unique<SimSyntheticInput>(mac);
  }

  void post(InputEventType type, double x, std::uint64_t flags) {
    auto event = input->createMouseEvent(EventSource::hidSystemState, type, Point{x, kMenuBarY});
    ASSERT_TRUE(event);
    event->flags = flags;
    input->post(*event);
  }
  void postKey(bool down) {
    auto event = input->createKeyboardEvent(EventSource::hidSystemState, kVirtualKeyCommand, down);
    ASSERT_TRUE(event);
    event->flags = down ? kEventFlagMaskCommand : 0;
    input->post(*event);
  }
  // The gesture the arrangement code makes: Command held, press, eight drag steps, release.
  void commandDrag(double fromX, double toX, std::uint64_t flags = kEventFlagMaskCommand) {
    postKey(true);
    post(InputEventType::mouseMoved, fromX, flags);
    post(InputEventType::leftMouseDown, fromX, flags);
    for (int step = 1; step <= 8; ++step) {
      post(InputEventType::leftMouseDragged, fromX + (toX - fromX) * step / 8, flags);
    }
    post(InputEventType::leftMouseUp, toX, flags);
    postKey(false);
  }

  // The same gesture with its press and release posted to windows: `pickUp`'s owner gets the
  // press, `dropBeside`'s the release at `dropX`.
  void targetedCommandDrag(std::uint32_t pickUp, std::int32_t pickUpOwner, std::uint32_t dropBeside,
                           std::int32_t dropOwner, double dropX) {
    postKey(true);
    auto down = input->createMouseEvent(EventSource::hidSystemState, InputEventType::leftMouseDown,
                                        Point{0, kMenuBarY});
    ASSERT_TRUE(down);
    down->flags = kEventFlagMaskCommand;
    input->postToWindow(*down, pickUp, pickUpOwner);
    auto up = input->createMouseEvent(EventSource::hidSystemState, InputEventType::leftMouseUp,
                                      Point{dropX, kMenuBarY});
    ASSERT_TRUE(up);
    up->flags = kEventFlagMaskCommand;
    input->postToWindow(*up, dropBeside, dropOwner);
    postKey(false);
  }

  std::unique_ptr<SimSyntheticInput> input;
};

// Events naming a window reach that item wherever it stands, off screen included, and drop
// beside the window they name by the half the drop point falls in.
TEST_F(SimSyntheticInputTest, TargetedDragsReachItemsOffScreenAndDropBesideTheNamedWindow) {
  struct Case {
    std::string name;
    std::uint32_t pickUp;
    std::int32_t pickUpOwner;
    std::uint32_t beside;
    std::int32_t besideOwner;
    double dropX;
    std::vector<std::string> bar;
  };
  const std::vector<Case> cases = {
      {"overflowed G right of A, by A's right half",
       109,
       kBetaPid,
       103,
       kAlphaPid,
       895,
       {"Clock", "CC", "G", "A", "B", "C", "D", "|", "E", "F"}},
      {"overflowed G left of A, by A's left half",
       109,
       kBetaPid,
       103,
       kAlphaPid,
       865,
       {"Clock", "CC", "A", "G", "B", "C", "D", "|", "E", "F"}},
      {"on-screen B beside overflowed F, off screen",
       104,
       kAlphaPid,
       108,
       kBetaPid,
       -30,
       {"Clock", "CC", "A", "C", "D", "E", "F", "|", "B", "G"}},
      {"never right of the fixed items",
       105,
       kBetaPid,
       102,
       kControlCenterPid,
       931,
       {"Clock", "CC", "C", "A", "B", "D", "E", "|", "F", "G"}},
      {"the clock is not picked up",
       101,
       kControlCenterPid,
       107,
       kBetaPid,
       705,
       {"Clock", "CC", "A", "B", "C", "D", "E", "|", "F", "G"}},
      {"a press posted to a process that does not own the window",
       109,
       kAlphaPid,
       103,
       kAlphaPid,
       895,
       {"Clock", "CC", "A", "B", "C", "D", "E", "|", "F", "G"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    makeMac(menuBarWorld());
    input = std::make_unique<SimSyntheticInput>(mac);

    targetedCommandDrag(c.pickUp, c.pickUpOwner, c.beside, c.besideOwner, c.dropX);

    EXPECT_EQ(menuBar(), c.bar);
    EXPECT_FALSE(snapshot().heldItem);
  }
  EXPECT_THAT(eventsOfKind("drag"), IsEmpty());
  makeMac(menuBarWorld());
  input = std::make_unique<SimSyntheticInput>(mac);
  targetedCommandDrag(109, kBetaPid, 103, kAlphaPid, 895);
  EXPECT_THAT(eventsOfKind("drag"),
              ElementsAre(SimEvent{time->now().count(), "drag", {"G", "-80", "862"}}));
}

TEST_F(SimSyntheticInputTest, CommandDragPutsTheItemBeforeTheFirstItemRightOfTheDrop) {
  // D [742, 782) dropped at 845: left of A's middle (882), right of B's (842).
  commandDrag(760, 845);

  EXPECT_THAT(menuBar(), ElementsAre("Clock", "CC", "A", "D", "B", "C", "E", "|", "F", "G"));
  const World world = snapshot();
  EXPECT_EQ(item(world, "D").x, 822);
  EXPECT_THAT(eventsOfKind("drag"),
              ElementsAre(SimEvent{time->now().count(), "drag", {"D", "742", "822"}}));
  // Its owner finds the place it was given: 1000 - (822 + 40).
  EXPECT_EQ(world.preferences.at("com.example.beta").at("NSStatusItem Preferred Position D"),
            PreferenceValue{138.0});
  EXPECT_FALSE(world.heldItem);
  EXPECT_FALSE(world.commandKeyDown);
  EXPECT_EQ(world.cursor, (Point{845, kMenuBarY}));
}

TEST_F(SimSyntheticInputTest, DropsFindTheirSlotAmongTheItemsAsTheyStood) {
  struct Case {
    std::string name;
    double fromX;
    double toX;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"onto the fixed items it lands left of them",
       720,
       960,
       {"Clock", "CC", "E", "A", "B", "C", "D", "|", "F", "G"}},
      {"past the leftmost item it becomes the leftmost",
       870,
       705,
       {"Clock", "CC", "B", "C", "D", "E", "A", "|", "F", "G"}},
      {"onto its own place it stays",
       800,
       805,
       {"Clock", "CC", "A", "B", "C", "D", "E", "|", "F", "G"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    makeMac(menuBarWorld());
    input = std::make_unique<SimSyntheticInput>(mac);
    commandDrag(test.fromX, test.toX);
    EXPECT_EQ(menuBar(), test.expected);
    EXPECT_EQ(eventsOfKind("drag").size(), 1u);
  }
}

TEST_F(SimSyntheticInputTest, DragsThatPickUpNothingMovableChangeNothing) {
  const World before = snapshot();
  const struct {
    std::string name;
    double fromX;
  } cases[] = {{"empty menu bar", 300}, {"a fixed item", 950}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    commandDrag(test.fromX, 850);
    EXPECT_EQ(snapshot().statusItems, before.statusItems);
    EXPECT_EQ(snapshot().preferences, before.preferences);
    EXPECT_THAT(snapshot().events, IsEmpty());
  }
}

TEST_F(SimSyntheticInputTest, WithoutCommandAPressOpensTheMenuAndMovesNothing) {
  const World before = snapshot();
  commandDrag(760, 845, /*flags=*/0);

  EXPECT_EQ(snapshot().statusItems, before.statusItems);
  EXPECT_THAT(snapshot().events,
              ElementsAre(SimEvent{time->now().count(), "menu-opened", {"D", "click"}}));
}

TEST_F(SimSyntheticInputTest, AnItemThatIgnoresDragsIsPickedUpButStaysPut) {
  mac->withWorld([](World& world) { world.statusItems[5].spec.ignoresDrags = true; });  // D
  const World before = snapshot();

  commandDrag(760, 845);

  EXPECT_EQ(snapshot().statusItems, before.statusItems);
  EXPECT_EQ(snapshot().preferences, before.preferences);
  EXPECT_THAT(eventsOfKind("drag"),
              ElementsAre(SimEvent{time->now().count(), "drag", {"D", "742", "742", "ignored"}}));
}

TEST_F(SimSyntheticInputTest, ThePointerCanBeReadAndWarpedUnlessEventsCannotBeCreated) {
  input->warpCursor(Point{12.5, 300});
  EXPECT_THAT(input->currentPointerLocation(), Optional(Point{12.5, 300}));
  EXPECT_THAT(eventsOfKind("cursor-warp"),
              ElementsAre(SimEvent{time->now().count(), "cursor-warp", {"12.5", "300"}}));

  mac->withWorld([](World& world) { world.eventCreationFails = true; });
  EXPECT_EQ(input->currentPointerLocation(), std::nullopt);
  EXPECT_EQ(input->createMouseEvent(EventSource::none, InputEventType::leftMouseDown, Point{}),
            std::nullopt);
  EXPECT_EQ(input->createKeyboardEvent(EventSource::none, kVirtualKeyCommand, true), std::nullopt);
}

TEST_F(SimSyntheticInputTest, TheCommandKeyIsHeldBetweenItsKeyDownAndKeyUp) {
  postKey(true);
  EXPECT_TRUE(snapshot().commandKeyDown);
  postKey(false);
  EXPECT_FALSE(snapshot().commandKeyDown);
}

}  // namespace
}  // namespace wrenfold::sim

#include "platform/sim/window_server/sim_status_bar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "menu_bar_fixture.h"
#include "platform/sim/window_server/menu_bar_layout.h"
#include "platform/sim/window_server/sim_accessibility.h"
#include "platform/sim/window_server/sim_synthetic_input.h"

namespace wrenfold::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char kOwnDomain[] = "com.emberline.wrenfold";

class SimStatusBarTest : public MenuBarTest {
 protected:
  SimStatusBarTest() { useWorld(menuBarWorld()); }

  void useWorld(World world) {
    items.clear();
    makeMac(std::move(world));
    statusBar = std::make_unique<SimStatusBar>(mac);
  }
  const SimStatusItem& worldItem(const StatusItem& item) {
    const auto number = static_cast<const ProgramStatusItem&>(item).windowNumber();
    current = snapshot();
    for (const SimStatusItem& candidate : current.statusItems) {
      if (candidate.windowNumber == number) {
        return candidate;
      }
    }
    throw std::out_of_range("the item is gone");
  }
  void click(double x, std::uint64_t flags = 0) {
    SimSyntheticInput input(mac);
    for (const auto type : {InputEventType::leftMouseDown, InputEventType::leftMouseUp}) {
      auto event = input.createMouseEvent(EventSource::none, type, Point{x, 12});
      event->flags = flags;
      input.post(*event);
    }
  }

  std::unique_ptr<SimStatusBar> statusBar;
  std::vector<std::shared_ptr<StatusItem>> items;
  World current;
};

TEST_F(SimStatusBarTest, NewItemsAreNamedInTurnAndPlacedByThePositionStoredForTheName) {
  mac->withWorld(
      [](World& world) { world.preferences[kOwnDomain][preferredPositionKey("Item-0")] = 75.0; });

  const auto first = statusBar->createStatusItem(24);
  auto second = statusBar->createStatusItem(18);

  EXPECT_EQ(first->autosaveName(), "Item-0");
  EXPECT_EQ(second->autosaveName(), "Item-1");
  EXPECT_EQ(worldItem(*first).spec.windowTitle, "Item-0");
  EXPECT_TRUE(worldItem(*first).createdByProgram);
  EXPECT_EQ(worldItem(*first).ownerPid, kProgramPid);
  // 75 from the right edge is right of every movable item; without a position the second one
  // takes the leftmost slot on screen.
  EXPECT_THAT(menuBar(), ElementsAre("Clock", "CC", "Item-0", "A", "B", "C", "Item-1", "D", "|",
                                     "E", "F", "G"));

  const auto again = statusBar->createStatusItem(18);
  EXPECT_EQ(again->autosaveName(), "Item-2");
  second.reset();
  EXPECT_EQ(statusBar->createStatusItem(18)->autosaveName(), "Item-1");
}

TEST_F(SimStatusBarTest, ANewAutosaveNameRenamesTheWindowAndMovesItWhereTheNameWasStored) {
  const auto item = statusBar->createStatusItem(18);
  item->setAutosaveName("Elsewhere");
  EXPECT_EQ(worldItem(*item).spec.windowTitle, "Elsewhere");
  EXPECT_EQ(worldItem(*item).x, 724);  // unmoved: nothing is stored under that name

  mac->withWorld([](World& world) {
    world.preferences[kOwnDomain][preferredPositionKey("WrenfoldHiddenSpacerItem")] = 140.0;
  });
  item->setAutosaveName("WrenfoldHiddenSpacerItem");

  EXPECT_EQ(item->autosaveName(), "WrenfoldHiddenSpacerItem");
  EXPECT_THAT(menuBar(), ElementsAre("Clock", "CC", "A", "WrenfoldHiddenSpacerItem", "B", "C", "D",
                                     "|", "E", "F", "G"));
}

TEST_F(SimStatusBarTest, ASpacerAt10000HidesWhatIsLeftOfItAndAt18LetsItBack) {
  mac->withWorld([](World& world) {
    world.preferences[kOwnDomain][preferredPositionKey("Item-0")] = 140.0;  // right of B
  });
  const auto spacer = statusBar->createStatusItem(18);

  spacer->setLength(10000);

  EXPECT_EQ(spacer->length(), 10000);
  EXPECT_THAT(menuBar(),
              ElementsAre("Clock", "CC", "A", "|", "Item-0", "B", "C", "D", "E", "F", "G"));
  const World hidden = snapshot();
  EXPECT_EQ(item(hidden, "Item-0").x, -10000);
  // Everything hidden stands left of the spacer's left edge.
  EXPECT_EQ(item(hidden, "B").x + 40, item(hidden, "Item-0").x);

  spacer->setLength(18);
  EXPECT_THAT(menuBar(),
              ElementsAre("Clock", "CC", "A", "Item-0", "B", "C", "D", "|", "E", "F", "G"));
  spacer->setVisible(false);
  EXPECT_FALSE(spacer->isVisible());
  EXPECT_THAT(menuBar(), ElementsAre("Clock", "CC", "A", "B", "C", "D", "E", "|", "F", "G"));
}

TEST_F(SimStatusBarTest, ButtonSettingsLandInTheWorldAndItsAccessibilityElement) {
  const auto item = statusBar->createStatusItem(24);
  Image picture{2, 2, 1, 1, std::vector<std::uint8_t>(16, 255)};

  item->setButtonTitle("W");
  item->setButtonToolTip("Wrenfold");
  item->setButtonImage(picture);
  item->setButtonAlpha(0.5);
  item->setButtonEnabled(false);

  const SimStatusItem& stored = worldItem(*item);
  EXPECT_EQ(stored.buttonTitle, "W");
  EXPECT_EQ(stored.buttonToolTip, "Wrenfold");
  EXPECT_EQ(stored.buttonImage, picture);
  EXPECT_EQ(stored.buttonAlpha, 0.5);
  EXPECT_FALSE(stored.buttonEnabled);
  EXPECT_EQ(stored.spec.axTitle, "W");
  EXPECT_EQ(stored.spec.axDescription, "Wrenfold");
}

TEST_F(SimStatusBarTest, AClickOrAPressRunsTheButtonActionOnTheMainQueue) {
  const auto item = statusBar->createStatusItem(24);  // the leftmost slot: [718, 742)
  std::vector<MouseButton> pressed;
  item->setButtonAction([&](MouseButton button) { pressed.push_back(button); });
  SimAccessibility accessibility(mac);
  const auto element = std::get<ax::Elements>(accessibility.copyAttributeValue(
      std::get<AccessibilityElement>(accessibility.copyAttributeValue(
          accessibility.createApplicationElement(kProgramPid), "AXExtrasMenuBar")),
      "AXChildren"))[0];

  click(730);
  EXPECT_TRUE(accessibility.performAction(element, "AXPress"));
  EXPECT_THAT(pressed, IsEmpty());
  time->runUntilIdle();
  EXPECT_THAT(pressed, ElementsAre(MouseButton::left, MouseButton::left));
  EXPECT_THAT(eventsOfKind("button-clicked"),
              ElementsAre(SimEvent{time->now().count(), "button-clicked", {"Item-0", "left"}},
                          SimEvent{time->now().count(), "button-clicked", {"Item-0", "left"}}));
  EXPECT_THAT(eventsOfKind("menu-opened"), IsEmpty());

  // A Command-click is a drag, and a disabled button does nothing.
  click(730, kEventFlagMaskCommand);
  item->setButtonEnabled(false);
  click(730);
  EXPECT_FALSE(accessibility.performAction(element, "AXPress"));
  time->runUntilIdle();
  EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(SimStatusBarTest, ReleasingTheItemRemovesItAndAGoneItemIgnoresEveryCall) {
  auto kept = statusBar->createStatusItem(24);
  statusBar->createStatusItem(30).reset();
  EXPECT_THAT(menuBar(),
              ElementsAre("Clock", "CC", "A", "B", "C", "D", "Item-0", "|", "E", "F", "G"));

  mac->withWorld([](World& world) { removeStatusItemsOf(world, kProgramPid); });
  const World before = snapshot();
  kept->setLength(10000);
  kept->setVisible(true);
  kept->setAutosaveName("Other");
  kept->setButtonTitle("W");
  kept->setButtonAction([](MouseButton) {});
  EXPECT_EQ(snapshot().statusItems, before.statusItems);
  EXPECT_EQ(kept->length(), 0);
  EXPECT_FALSE(kept->isVisible());
  EXPECT_EQ(kept->autosaveName(), "");
}

}  // namespace
}  // namespace wrenfold::sim

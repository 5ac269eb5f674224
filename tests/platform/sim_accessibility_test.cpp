#include "platform/sim/window_server/sim_accessibility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "menu_bar_fixture.h"
#include "platform/sim/virtual_time.h"
#include "platform/sim/window_server/menu_bar_layout.h"
#include "support/temp_dir.h"

namespace wrenfold::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

class SimAccessibilityTest : public ::testing::Test {
 protected:
  std::shared_ptr<SimulatedMac> makeMac(bool trusted, bool promptGrants) {
    World world;
    world.accessibilityTrusted = trusted;
    world.trustPromptGrants = promptGrants;
    return std::make_shared<SimulatedMac>(scratch.path(), world, virtualTimeServices(time));
  }
  std::vector<SimEvent> events(SimulatedMac& mac) {
    return mac.withWorld([](const World& world) { return world.events; });
  }

  wrenfold::testing::TempDir scratch;
  std::shared_ptr<VirtualTime> time = std::make_shared<VirtualTime>();
};

TEST_F(SimAccessibilityTest, UntrustedProcessIsRefusedUntilAPromptGrantsTrust) {
  const auto mac = makeMac(/*trusted=*/false, /*promptGrants=*/true);
  SimAccessibility accessibility(mac);
  const auto app = accessibility.createApplicationElement(412);

  EXPECT_FALSE(accessibility.isProcessTrusted());
  EXPECT_EQ(accessibility.copyAttributeValue(app, "AXExtrasMenuBar"),
            AccessibilityValue{ax::Error{ax::kErrorAPIDisabled}});
  EXPECT_FALSE(accessibility.isProcessTrustedWithPrompt(false));
  EXPECT_THAT(events(*mac), IsEmpty());

  time->advance(Seconds{3});
  // The request shows after the call answers, so the answer is still the old one.
  EXPECT_FALSE(accessibility.isProcessTrustedWithPrompt(true));
  EXPECT_TRUE(accessibility.isProcessTrusted());
  EXPECT_THAT(events(*mac),
              ElementsAre(SimEvent{kDefaultEpoch.count() + 3, "prompt", {"accessibility"}}));
  EXPECT_EQ(accessibility.copyAttributeValue(app, "AXExtrasMenuBar"),
            AccessibilityValue{ax::Error{ax::kErrorInvalidElement}});

  // Once trusted there is nothing to ask.
  EXPECT_TRUE(accessibility.isProcessTrustedWithPrompt(true));
  EXPECT_EQ(events(*mac).size(), 1u);
}

TEST_F(SimAccessibilityTest, PromptTheUserDeclinesAsksAgainEachTime) {
  const auto mac = makeMac(/*trusted=*/false, /*promptGrants=*/false);
  SimAccessibility accessibility(mac);

  EXPECT_FALSE(accessibility.isProcessTrustedWithPrompt(true));
  EXPECT_FALSE(accessibility.isProcessTrustedWithPrompt(true));
  EXPECT_FALSE(accessibility.isProcessTrusted());
  EXPECT_THAT(events(*mac),
              ElementsAre(Field(&SimEvent::kind, "prompt"), Field(&SimEvent::kind, "prompt")));
  EXPECT_FALSE(accessibility.performAction(accessibility.createApplicationElement(412), "AXPress"));
}

TEST_F(SimAccessibilityTest, ApplicationElementsOfOnePidAreEqual) {
  SimAccessibility accessibility(makeMac(true, false));
  EXPECT_EQ(accessibility.createApplicationElement(412),
            accessibility.createApplicationElement(412));
  EXPECT_NE(accessibility.createApplicationElement(412),
            accessibility.createApplicationElement(413));
  EXPECT_NE(accessibility.createApplicationElement(0), AccessibilityElement{});
}

class SimAccessibilityTreeTest : public MenuBarTest {
 protected:
  SimAccessibilityTreeTest() { useWorld(menuBarWorld()); }

  void useWorld(World world) {
    accessibility = std::make_unique<SimAccessibility>(makeMac(std::move(world)));
  }
  AccessibilityValue read(AccessibilityElement element, const std::string& attribute) {
    return accessibility->copyAttributeValue(element, attribute);
  }
  ax::Elements children(std::int32_t pid) {
    const auto extras = read(accessibility->createApplicationElement(pid), "AXExtrasMenuBar");
    EXPECT_TRUE(std::holds_alternative<AccessibilityElement>(extras));
    const auto list = read(std::get<AccessibilityElement>(extras), "AXChildren");
    EXPECT_TRUE(std::holds_alternative<ax::Elements>(list));
    return std::get<ax::Elements>(list);
  }

  std::unique_ptr<SimAccessibility> accessibility;
};

TEST_F(SimAccessibilityTreeTest, AnApplicationListsItsVisibleItemsRightToLeftWithTheirFrames) {
  World world = menuBarWorld();
  world.statusItems[4].visible = false;                       // C
  world.statusItems[5].spec.hasAccessibilityElement = false;  // D
  useWorld(world);

  const ax::Elements items = children(kBetaPid);

  ASSERT_EQ(items.size(), 3u);  // E, F, G
  EXPECT_EQ(read(items[0], "AXPosition"), AccessibilityValue(Point{742, 0}));
  EXPECT_EQ(read(items[0], "AXSize"), AccessibilityValue(Size{40, 24}));
  EXPECT_EQ(read(items[0], "AXTitle"), AccessibilityValue{std::string("E title")});
  EXPECT_EQ(read(items[0], "AXDescription"), AccessibilityValue{std::string("E description")});
  // An overflowing item reports where the window server put it.
  EXPECT_EQ(read(items[2], "AXPosition"), AccessibilityValue(Point{-40, 0}));
  EXPECT_EQ(read(items[0], "AXFrame"),
            AccessibilityValue{ax::Error{ax::kErrorAttributeUnsupported}});
  EXPECT_EQ(read(accessibility->createApplicationElement(kAlphaPid), "AXTitle"),
            AccessibilityValue{std::string("Alpha")});
}

TEST_F(SimAccessibilityTreeTest, ItemsReportTheOddValuesTheirScenarioGivesThem) {
  struct Case {
    std::string name;
    AccessibilityQuirks quirks;
    std::string attribute;
    AccessibilityValue expected;
  };
  const std::vector<Case> cases = {
      {"reported position", {.reportedPosition = Point{-1, 0}}, "AXPosition", Point{-1, 0}},
      {"reported size", {.reportedSize = Size{1, 1}}, "AXSize", Size{1, 1}},
      {"unreadable position", {.positionUnreadable = true}, "AXPosition", ax::OtherType{}},
      {"unreadable size", {.sizeUnreadable = true}, "AXSize", ax::OtherType{}},
      {"title of another type", {.titleIsNotAString = true}, "AXTitle", ax::OtherType{}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    World world = menuBarWorld();
    world.statusItems[2].spec.axQuirks = test.quirks;  // A
    useWorld(world);
    EXPECT_EQ(read(children(kAlphaPid).at(0), test.attribute), test.expected);
  }
}

TEST_F(SimAccessibilityTreeTest, ElementsLastAsLongAsWhatTheyName) {
  const AccessibilityElement alpha = accessibility->createApplicationElement(kAlphaPid);
  const ax::Elements alphaItems = children(kAlphaPid);
  const ax::Elements betaItems = children(kBetaPid);

  mac->withWorld([](World& live) {
    std::erase_if(live.applications,
                  [](const SimApplication& app) { return app.pid == kAlphaPid; });
    removeStatusItemsOf(live, kAlphaPid);
    removeStatusItem(live, 105);  // C, Beta's first
  });

  const AccessibilityValue invalid = ax::Error{ax::kErrorInvalidElement};
  EXPECT_EQ(read(alpha, "AXExtrasMenuBar"), invalid);
  EXPECT_EQ(read(alphaItems[0], "AXPosition"), invalid);
  EXPECT_EQ(read(betaItems[0], "AXPosition"), invalid);
  // What is left is still there, in its new place.
  EXPECT_EQ(read(betaItems[1], "AXPosition"), AccessibilityValue(Point{862, 0}));
}

TEST_F(SimAccessibilityTreeTest, AnApplicationWithoutStatusItemsHasNoExtrasMenuBar) {
  World world = menuBarWorld();
  world.applications.push_back(runningApp(50, "Windowed", "com.example.windowed"));
  for (SimStatusItem& item : world.statusItems) {
    item.spec.hasAccessibilityElement = item.ownerPid != kAlphaPid;
  }
  useWorld(world);
  EXPECT_EQ(read(accessibility->createApplicationElement(50), "AXExtrasMenuBar"),
            AccessibilityValue{ax::Absent{}});
  EXPECT_EQ(read(accessibility->createApplicationElement(kAlphaPid), "AXExtrasMenuBar"),
            AccessibilityValue{ax::Absent{}});
}

TEST_F(SimAccessibilityTreeTest, AnUnresponsiveApplicationTimesOutOnEveryElement) {
  const ax::Elements items = children(kAlphaPid);
  const AccessibilityElement extras = std::get<AccessibilityElement>(
      read(accessibility->createApplicationElement(kAlphaPid), "AXExtrasMenuBar"));
  mac->withWorld([](World& live) { live.applications[1].app.accessibilityResponsive = false; });

  const AccessibilityValue timeout = ax::Error{ax::kErrorCannotComplete};
  EXPECT_EQ(read(accessibility->createApplicationElement(kAlphaPid), "AXExtrasMenuBar"), timeout);
  EXPECT_EQ(read(extras, "AXChildren"), timeout);
  EXPECT_EQ(read(items[0], "AXTitle"), timeout);
  EXPECT_FALSE(accessibility->performAction(items[0], "AXPress"));
  EXPECT_EQ(children(kBetaPid).size(), 5u);
}

TEST_F(SimAccessibilityTreeTest, PressingAnItemOpensItsMenuWhenItOpensOnPress) {
  World world = menuBarWorld();
  world.statusItems[3].spec.opensMenuOnPress = false;  // B
  useWorld(world);
  const ax::Elements items = children(kAlphaPid);

  EXPECT_TRUE(accessibility->performAction(items[0], "AXPress"));
  EXPECT_FALSE(accessibility->performAction(items[1], "AXPress"));
  EXPECT_FALSE(accessibility->performAction(items[0], "AXShowMenu"));
  EXPECT_FALSE(
      accessibility->performAction(accessibility->createApplicationElement(kAlphaPid), "AXPress"));
  mac->withWorld([](World& live) { live.accessibilityTrusted = false; });
  EXPECT_FALSE(accessibility->performAction(items[0], "AXPress"));
  EXPECT_EQ(read(items[0], "AXTitle"), AccessibilityValue{ax::Error{ax::kErrorAPIDisabled}});

  EXPECT_THAT(snapshot().events,
              ElementsAre(SimEvent{time->now().count(), "menu-opened", {"A", "press"}}));
}

}  // namespace
}  // namespace wrenfold::sim

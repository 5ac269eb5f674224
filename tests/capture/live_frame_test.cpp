#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "capture/menu_bar_scan.h"
#include "support/simulated_mac_fixture.h"

namespace wrenfold {
namespace {

// Tool's narrow item sits on the bar; its second item is pushed far off the screen by a
// 10000-point spacer; its third has a window whose width the window list leaves out.
constexpr char kScenario[] = R"({
  "screen": {"width": 1000, "notch": null, "appMenusEndX": 300},
  "accessibility": {"trusted": true}, "programPid": 700,
  "installedApps": [{"bundlePath": "/Applications/Tool.app", "bundleId": "com.example.tool",
    "name": "Tool", "statusItems": [
      {"windowTitle": "Narrow", "autosaveName": "Narrow", "length": 10},
      {"windowTitle": "Unsized", "autosaveName": "Unsized", "windowQuirks": {"missingWidth": true}},
      {"windowTitle": "Far", "autosaveName": "Far"}]}],
  "applications": [{"pid": 610, "app": "com.example.tool"}],
  "statusItems": [
    {"owner": 610, "item": "Narrow"}, {"owner": 610, "item": "Unsized"},
    {"owner": 700, "createdByProgram": true,
     "item": {"windowTitle": "WrenfoldHiddenSpacerItem", "length": 10000}},
    {"owner": 610, "item": "Far"}]
})";

constexpr std::uint32_t kNoWindow = 0;
constexpr std::uint32_t kGoneWindow = 9999;

class LiveFrameTest : public testing::SimulatedMacFixture {
 protected:
  void SetUp() override { startMac(kScenario); }

  sim::SimStatusItem statusItem(const std::string& title) {
    return world([&](const sim::World& w) {
      return *std::ranges::find(
          w.statusItems, std::optional<std::string>(title),
          [](const sim::SimStatusItem& item) { return item.spec.windowTitle; });
    });
  }

  // The Accessibility element of one of Tool's items, found the way the scan finds it.
  AccessibilityElement elementOf(const std::string& title) {
    Accessibility& ax = *platform_.accessibility;
    AccessibilityValue extras =
        ax.copyAttributeValue(ax.createApplicationElement(610), "AXExtrasMenuBar");
    AccessibilityValue children =
        ax.copyAttributeValue(std::get<AccessibilityElement>(extras), "AXChildren");
    const double x = statusItem(title).x;
    for (AccessibilityElement child : std::get<ax::Elements>(children)) {
      if (std::get<Point>(ax.copyAttributeValue(child, "AXPosition")).x == x) return child;
    }
    ADD_FAILURE() << "no element for " << title;
    return {};
  }

  void reportPosition(const std::string& title, Point position) {
    world([&](sim::World& w) {
      std::ranges::find(w.statusItems, std::optional<std::string>(title),
                        [](const sim::SimStatusItem& item) { return item.spec.windowTitle; })
          ->spec.axQuirks.reportedPosition = position;
    });
  }
};

TEST_F(LiveFrameTest, PrefersTheWindowListAndFallsBackToAccessibility) {
  const sim::SimStatusItem narrow = statusItem("Narrow");
  const sim::SimStatusItem unsized = statusItem("Unsized");
  const sim::SimStatusItem far = statusItem("Far");
  ASSERT_LE(far.x, -500);
  const AccessibilityElement narrowElement = elementOf("Narrow");
  const AccessibilityElement farElement = elementOf("Far");
  // Accessibility now disagrees with the window list, so the source of each answer shows.
  reportPosition("Narrow", {500, 3});

  struct Case {
    const char* name;
    std::uint32_t windowID;
    std::optional<AccessibilityElement> element;
    std::optional<Rect> expected;
  };
  const Case cases[] = {
      {"window first, raised to 20 wide", narrow.windowNumber, narrowElement,
       Rect{narrow.x, 0, 20, 37}},
      {"missing width taken from the caller", unsized.windowNumber, std::nullopt,
       Rect{unsized.x, 0, 33, 37}},
      {"no window number", kNoWindow, narrowElement, Rect{500, 3, 20, 37}},
      {"window gone", kGoneWindow, narrowElement, Rect{500, 3, 20, 37}},
      {"window gone, no element", kGoneWindow, std::nullopt, std::nullopt},
      {"pushed off the screen", far.windowNumber, farElement, std::nullopt},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(queryLiveFrame(platform_, row.windowID, row.element, 33, 24), row.expected);
  }
}

TEST_F(LiveFrameTest, AnElementAtOrLeftOfMinusFiveHundredIsGone) {
  const AccessibilityElement element = elementOf("Narrow");
  struct Case {
    double x;
    bool present;
  };
  for (const Case& row : {Case{-499, true}, Case{-500, false}}) {
    SCOPED_TRACE(row.x);
    reportPosition("Narrow", {row.x, 0});
    EXPECT_EQ(queryLiveFrame(platform_, kNoWindow, element, 33, 24).has_value(), row.present);
  }
  world([](sim::World& w) { w.accessibilityTrusted = false; });
  EXPECT_EQ(queryLiveFrame(platform_, kNoWindow, element, 33, 24), std::nullopt);
}

}  // namespace
}  // namespace wrenfold

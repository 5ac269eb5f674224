#include "ui/strip_slot_ranges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wrenfold {
namespace {

MenuBarItemRecord itemOfWidth(double width, std::string bundleId = "com.example.app",
                              std::optional<std::string> moduleKey = std::nullopt) {
  static int serial = 0;
  return MenuBarItemRecord(MenuBarItemFields{.id = "item-" + std::to_string(++serial),
                                             .bundleId = std::move(bundleId),
                                             .width = width,
                                             .controlCenterDefaultsKey = std::move(moduleKey)});
}

std::vector<MenuBarItemRecord> itemsOfWidths(const std::vector<double>& widths) {
  std::vector<MenuBarItemRecord> items;
  for (double width : widths) items.push_back(itemOfWidth(width));
  return items;
}

TEST(StripSlotRangesTest, NarrowStripsStillLayOutFourHundredWide) {
  struct Case {
    double stripWidth;
    double available;
  };
  for (const Case& c : {Case{200, 384}, Case{399, 384}, Case{399.5, 384}, Case{400, 384},
                        Case{500, 484}, Case{1200, 1184}}) {
    SCOPED_TRACE(c.stripWidth);
    EXPECT_DOUBLE_EQ(stripAvailableWidth(c.stripWidth), c.available);
  }
}

TEST(StripSlotRangesTest, ItemsOfAKnownLookAskForTheirOwnWidthAndOthersStayInBounds) {
  struct Case {
    std::string name;
    MenuBarItemRecord item;
    double natural;
  };
  const Case cases[] = {
      {"displays", itemOfWidth(300, "com.ilsen.Displays.helper"), 54},
      {"own item", itemOfWidth(18, "com.emberline.Wrenfold"), 34},
      {"clock", itemOfWidth(60, "com.apple.controlcenter", "Clock"), 146},
      {"user switcher", itemOfWidth(40, "com.apple.controlcenter", "UserSwitcher"), 138},
      {"other module", itemOfWidth(30, "com.apple.controlcenter", "WiFi"), 30},
      {"tiny", itemOfWidth(10), 26},
      {"huge", itemOfWidth(400), 168},
      {"ordinary", itemOfWidth(37.5), 37.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(naturalSlotWidth(c.item.fields()), c.natural);
  }
}

// Natural widths are at least 26, so items adding up to 200 are five of 40.
TEST(StripSlotRangesTest, RoomyStripsScaleByAtMostOnePointTwelveAndLeaveTheRoomAtTheLeft) {
  const auto slots = computeSlotRanges(itemsOfWidths({40, 40, 40, 40, 40}), 484);
  ASSERT_EQ(slots.size(), 5u);
  EXPECT_NEAR(slots.front().minX, 260, 1e-9);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(slots[i].index, static_cast<int>(i));
    EXPECT_NEAR(slots[i].width(), 44.8, 1e-9);
    if (i > 0) {
      EXPECT_DOUBLE_EQ(slots[i].minX, slots[i - 1].maxX);
    }
  }
  EXPECT_NEAR(slots.back().maxX, 484, 1e-9);
}

TEST(StripSlotRangesTest, CrowdedStripsShrinkEverySlotToFitButNeverBelowTwentyPoints) {
  struct Case {
    std::string name;
    std::vector<double> widths;
    double available;
    std::vector<double> slotWidths;
  };
  const Case cases[] = {
      // 10 is raised to 26; the scale 384 / 768 halves every slot.
      {"halved", {10, 168, 168, 168, 168, 44, 26}, 384, {13, 84, 84, 84, 84, 22, 13}},
      // 16 items of 26 (416) in 384: the scale is below 1 and above the 20-point floor.
      {"slightly crowded", std::vector<double>(16, 26), 384,
       std::vector<double>(16, 26 * 384.0 / 416)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto slots = computeSlotRanges(itemsOfWidths(c.widths), c.available);
    ASSERT_EQ(slots.size(), c.slotWidths.size());
    EXPECT_DOUBLE_EQ(slots.front().minX, 0);
    for (std::size_t i = 0; i < slots.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(slots[i].width(), std::max(c.slotWidths[i], 20.0), 1e-9);
    }
  }
}

TEST(StripSlotRangesTest, ATenPointItemGetsTwentySixTimesTheScale) {
  const auto roomy = computeSlotRanges(itemsOfWidths({10}), 484);
  EXPECT_NEAR(roomy.front().width(), 26 * 1.12, 1e-9);
  EXPECT_NEAR(roomy.front().minX, 484 - 26 * 1.12, 1e-9);
}

TEST(StripSlotRangesTest, NoItemsGiveNoSlots) { EXPECT_TRUE(computeSlotRanges({}, 484).empty()); }

}  // namespace
}  // namespace wrenfold

#include "store/display_ordering.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "store/item_factory.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing::makeItem;
using testing::makeModule;
using ::testing::UnorderedElementsAre;

std::vector<std::string> idsOf(ItemListView items) {
  std::vector<std::string> ids;
  for (const auto& item : items) ids.push_back(item->id);
  return ids;
}

const MenuBarItemRecord kClock = makeModule("Clock", 1450);
const MenuBarItemRecord kControlCenter = makeModule("ControlCenter", 1410);
const MenuBarItemRecord kOwnItem = makeItem({.id = "com.emberline.wrenfold::main", .x = 1380});
const MenuBarItemRecord kWifi = makeModule("WiFi", 1300);
const MenuBarItemRecord kAlpha = makeItem({.id = "com.alpha::item-0", .x = 1200});
const MenuBarItemRecord kBeta = makeItem({.id = "com.beta::item-0", .x = 1100});
const MenuBarItemRecord kBehind =
    makeItem({.id = "com.behind::item-0", .x = 300, .behindNotch = true});

TEST(DisplayOrdering, WithoutUserOrderFixedItemsLeadThenLiveXAndBehindTheNotchLast) {
  auto lists = orderItemsForDisplay(
      {kBehind, kAlpha, kOwnItem, kWifi, kClock, kBeta, kControlCenter}, {}, {});
  EXPECT_THAT(idsOf(lists.items), ElementsAre(kClock->id, kControlCenter->id, kOwnItem->id,
                                              kWifi->id, kAlpha->id, kBeta->id, kBehind->id));
  EXPECT_THAT(
      idsOf(lists.onBarLeftToRightItems()),
      ElementsAre(kBeta->id, kAlpha->id, kWifi->id, kOwnItem->id, kControlCenter->id, kClock->id));
  EXPECT_THAT(idsOf(lists.behindNotchItems), ElementsAre(kBehind->id));
}

TEST(DisplayOrdering, UserOrderRulesMovableItemsButNeverFixedOrBehindTheNotch) {
  // The user's order lists the notch item and the clock first; neither may move because of it.
  std::vector<std::string> orderedKeys = {kBehind->id, kClock->id, kBeta->id, kWifi->id};
  auto lists = orderItemsForDisplay(
      {kAlpha, kBeta, kWifi, kClock, kControlCenter, kOwnItem, kBehind}, orderedKeys, {});
  EXPECT_THAT(idsOf(lists.items), ElementsAre(kClock->id, kControlCenter->id, kOwnItem->id,
                                              kBeta->id, kWifi->id, kAlpha->id, kBehind->id));
}

TEST(DisplayOrdering, UnlistedItemsFollowListedOnesByDescendingX) {
  auto gamma = makeItem({.id = "com.gamma::item-0", .x = 1250});
  auto lists = orderItemsForDisplay({kAlpha, kBeta, gamma}, {kBeta->id}, {});
  EXPECT_THAT(idsOf(lists.items), ElementsAre(kBeta->id, gamma->id, kAlpha->id));
}

TEST(DisplayOrdering, ItemsNothingSeparatesKeepTheirOrder) {
  auto first = makeItem({.id = "com.first::item-0", .x = 900});
  auto second = makeItem({.id = "com.second::item-0", .x = 900});
  EXPECT_THAT(idsOf(orderItemsForDisplay({first, second}, {}, {}).items),
              ElementsAre(first->id, second->id));
  EXPECT_THAT(idsOf(orderItemsForDisplay({second, first}, {}, {}).items),
              ElementsAre(second->id, first->id));
}

TEST(DisplayOrdering, HiddenKeysSplitTheListsButNeverHideFixedItems) {
  auto narrow = makeItem({.id = "com.narrow::item-0", .x = 1000, .width = 20});
  auto wide = makeItem({.id = "com.wide::item-0", .x = 950, .width = 40});
  auto hiddenBehind =
      makeItem({.id = "com.hb::item-0", .x = 100, .width = 90, .behindNotch = true});
  std::vector<std::string> hiddenKeys = {narrow->id, wide->id, hiddenBehind->id, "Clock",
                                         "com.emberline.wrenfold"};

  auto lists =
      orderItemsForDisplay({kClock, kOwnItem, kAlpha, narrow, wide, hiddenBehind}, {}, hiddenKeys);

  EXPECT_THAT(lists.hiddenItemIds, UnorderedElementsAre(narrow->id, wide->id, hiddenBehind->id));
  EXPECT_THAT(idsOf(lists.hiddenFromBarItems), ElementsAre(narrow->id, wide->id, hiddenBehind->id));
  EXPECT_THAT(idsOf(lists.onBarRightToLeftItems()),
              ElementsAre(kClock->id, kOwnItem->id, kAlpha->id));
  EXPECT_THAT(lists.behindNotchItems, IsEmpty());
  // 20 counts as a whole 28-point slot; the hidden item behind the notch frees nothing.
  EXPECT_EQ(lists.savedWidthPoints, 68);
}

// The hidden set and the user's order name ids: two bridges of different makers share one key,
// so hiding the one maker's bundle hides both, and the key's first place in the order places both.
TEST(DisplayOrdering, ItemsSharingAnIdAreHiddenAndPlacedTogether) {
  auto first = makeItem({.id = "com.noteweir.midi-bridge::main", .x = 900, .bundleId = "com.a"});
  auto second = makeItem({.id = first->id, .x = 800, .bundleId = "com.b"});
  auto listed =
      orderItemsForDisplay({kAlpha, first, second}, {first->id, kAlpha->id, first->id}, {});
  EXPECT_THAT(idsOf(listed.items), ElementsAre(first->id, first->id, kAlpha->id));

  auto hidden = orderItemsForDisplay({kAlpha, first, second}, {}, {"com.b"});
  EXPECT_THAT(hidden.hiddenItemIds, UnorderedElementsAre(first->id));
  EXPECT_THAT(hidden.hiddenFromBarItems, ElementsAre(first, second));
  EXPECT_THAT(idsOf(hidden.onBarRightToLeftItems()), ElementsAre(kAlpha->id));
}

TEST(DisplayOrdering, SavedPixelsTruncateTowardZero) {
  auto item = makeItem({.id = "com.a::item-0", .x = 1000, .width = 30.9});
  EXPECT_EQ(orderItemsForDisplay({item}, {}, {item->id}).savedWidthPoints, 30);
}

TEST(DisplayOrdering, MergeWithLiveOrderDropsVanishedKeysAndAppendsNewOnes) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    std::vector<std::string> live;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"empty keys take the live order", {}, {"a", "b"}, {"a", "b"}},
      {"gone key dropped, new appended", {"c", "gone", "a"}, {"a", "b", "c"}, {"c", "a", "b"}},
      {"repeated key kept once", {"b", "b", "a"}, {"a", "b"}, {"b", "a"}},
      {"nothing live", {"a"}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(mergeKeysWithLiveOrder(c.keys, c.live), ElementsAreArray(c.expected));
  }
}

}  // namespace
}  // namespace wrenfold

#include "store/hidden_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/preset_catalog.h"
#include "store/item_factory.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::makeItem;
using testing::makeModule;

TEST(HiddenRules, FixedRightItemsAreTheClockControlCenterAndThisProgram) {
  struct Case {
    const char* name;
    MenuBarItemRecord item;
    bool fixed;
  };
  const Case cases[] = {
      {"clock module", makeModule("Clock", 1400), true},
      {"control center module", makeModule("ControlCenter", 1400), true},
      {"clock key under another bundle",
       makeItem({.id = "x", .bundleId = "com.other", .ccKey = "Clock"}), true},
      {"own item with a module key",
       makeItem({.id = "y", .bundleId = "com.emberline.wrenfold", .ccKey = "WiFi"}), true},
      {"another module", makeModule("Battery", 1400), false},
      {"an application", makeItem({.id = "com.app::item-0"}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isFixedRightSystemItem(c.item.fields()), c.fixed);
  }
}

TEST(HiddenRules, PinnedByKeyOrByBareBundleIdentifier) {
  auto first = makeItem({.id = "com.app::item-0"});
  auto second = makeItem({.id = "com.app::item-1"});
  EXPECT_TRUE(isPinned({"com.app"}, first.fields()));
  EXPECT_TRUE(isPinned({"com.app"}, second.fields()));
  EXPECT_TRUE(isPinned({"com.app::item-1"}, second.fields()));
  EXPECT_FALSE(isPinned({"com.app::item-1"}, first.fields()));
  EXPECT_FALSE(isPinned({}, first.fields()));
}

TEST(HiddenRules, DefaultHiddenSetListsEachMatchedItemOnceInItemOrder) {
  MenuBarPreset preset;
  preset.hiddenMatchers = {"com.microsoft.outlook", "Outlook", "Focus"};
  auto outlook = makeItem({.id = "com.microsoft.Outlook::item-0", .appName = "Outlook"});
  auto focus = makeModule("FocusModes", 1200);
  auto other = makeItem({.id = "com.other::item-0"});

  EXPECT_THAT(computeDefaultHiddenIdsForPreset(preset, {focus, other, outlook}),
              ElementsAre(focus->id, outlook->id));
  MenuBarPreset matchesNothing;
  matchesNothing.hiddenMatchers = {"nothing-here"};
  EXPECT_THAT(computeDefaultHiddenIdsForPreset(matchesNothing, {focus, other}), IsEmpty());
}

}  // namespace
}  // namespace wrenfold

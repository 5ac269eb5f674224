#include "store/menu_bar_sync_check.h"

#include <gtest/gtest.h>

#include "store/item_factory.h"

namespace wrenfold {
namespace {

using testing::makeItem;
using testing::makeModule;

TEST(MenuBarSyncCheckTest, AHiddenItemShowsOrAVisibleItemIsPushedAway) {
  struct Case {
    const char* name;
    std::vector<MenuBarItemRecord> hidden;
    std::vector<MenuBarItemRecord> visible;
    bool outOfStep;
  };
  const Case cases[] = {
      {"hidden item just right of the spacer's edge",
       {makeItem({.id = "a::1", .x = 897})},
       {},
       true},
      {"hidden item at the spacer's edge less four",
       {makeItem({.id = "a::1", .x = 896})},
       {},
       false},
      {"visible item at the pushed-away limit", {}, {makeItem({.id = "b::1", .x = 250})}, false},
      {"visible item just past the limit", {}, {makeItem({.id = "b::1", .x = 251})}, true},
      {"visible item right of the spacer", {}, {makeItem({.id = "b::1", .x = 900})}, false},
      {"fixed module left of the spacer", {}, {makeModule("ControlCenter", 500)}, false},
      {"item behind the housing",
       {},
       {makeItem({.id = "b::1", .x = 500, .behindNotch = true})},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isMenuBarOutOfStep(c.hidden, c.visible, 900.0, 250.0), c.outOfStep);
  }
}

}  // namespace
}  // namespace wrenfold

#include "store/menu_bar_sync_check.h"

#include <algorithm>

#include "store/hidden_rules.h"

namespace wrenfold {
namespace {

// Items this close to the left of the screen are pushed away already, whatever the spacer does.
constexpr double kPushedAwayMaxX = 250.0;

}  // namespace

bool isMenuBarOutOfStep(const std::vector<MenuBarItemRecord>& hiddenFromBar,
                        ItemListView onBarRightToLeft, double spacerX) {
  bool hiddenItemShows = std::ranges::any_of(
      hiddenFromBar, [&](const MenuBarItemRecord& item) { return item->x > spacerX - 4.0; });
  bool visibleItemIsPushedAway =
      std::ranges::any_of(onBarRightToLeft, [&](const MenuBarItemRecord& item) {
        return !isFixedRightSystemItem(item.fields()) && !item->isBehindNotchOrOffscreen &&
               item->x > kPushedAwayMaxX && item->x < spacerX;
      });
  return hiddenItemShows || visibleItemIsPushedAway;
}

}  // namespace wrenfold

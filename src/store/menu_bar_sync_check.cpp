#include "store/menu_bar_sync_check.h"

#include <algorithm>

#include "store/hidden_rules.h"

namespace wrenfold {
bool isMenuBarOutOfStep(const std::vector<MenuBarItemRecord>& hiddenFromBar,
                        ItemListView onBarRightToLeft, double spacerX, double leftLimit) {
  bool hiddenItemShows = std::ranges::any_of(
      hiddenFromBar, [&](const MenuBarItemRecord& item) { return item->x > spacerX - 4.0; });
  bool visibleItemIsPushedAway =
      std::ranges::any_of(onBarRightToLeft, [&](const MenuBarItemRecord& item) {
        return !isFixedRightSystemItem(item.fields()) && !item->isBehindNotchOrOffscreen &&
               item->x > leftLimit && item->x < spacerX;
      });
  return hiddenItemShows || visibleItemIsPushedAway;
}

}  // namespace wrenfold

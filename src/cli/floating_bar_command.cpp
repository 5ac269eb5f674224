#include "cli/floating_bar_command.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli_session.h"
#include "cli/item_json.h"
#include "cli/text_columns.h"
#include "model/item_labels.h"
#include "shell/core/pinned_items.h"

namespace wrenfold {

int runFloatingBarCommand(CliSession& session) {
  WrenfoldStore& store = session.store();
  const std::vector<MenuBarItemRecord> badges = pinnedItems(store);
  if (session.wantsJson()) {
    nlohmann::json items = nlohmann::json::array();
    for (const MenuBarItemRecord& item : badges) items.push_back(itemToJson(store, item));
    session.out() << nlohmann::json{{"badges", items}, {"closeButton", kHideFloatingBarHelp}}.dump(
                         2)
                  << '\n';
    return 0;
  }
  session.out() << "Floating bar, left to right (a badge opens its item's menu):\n";
  for (const MenuBarItemRecord& item : badges) {
    const bool selected = store.selectedItemId() == item->id;
    session.out() << (selected ? "> " : "  ") << paddedColumn(item->id, 42) << displayLabel(item)
                  << '\n';
  }
  session.out() << "  ⊗ " << kHideFloatingBarHelp << '\n';
  return 0;
}

}  // namespace wrenfold

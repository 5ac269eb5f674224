#include "cli/chosen_item.h"

#include "cli/cli_session.h"
#include "cli/named_choice.h"
#include "model/item_labels.h"

namespace wrenfold {

std::optional<MenuBarItemRecord> chosenItem(CliSession& session, std::size_t argument) {
  const NamedChoices<MenuBarItemRecord> choices{
      "item", "status", session.store().items(),
      [](const MenuBarItemRecord& item) { return item->id; },
      [](const MenuBarItemRecord& item) { return displayLabel(item); }};
  return chooseNamed(choices, session.line().positional.at(argument), session.err());
}

}  // namespace wrenfold

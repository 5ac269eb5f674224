#pragma once

#include <cstddef>
#include <optional>

#include "model/item_record.h"

namespace wrenfold {

class CliSession;

// The item the command line's argument at `argument` names: its key, or an unambiguous part of
// its label in any case. Anything else is reported with the candidates, and gives none.
std::optional<MenuBarItemRecord> chosenItem(CliSession& session, std::size_t argument);

}  // namespace wrenfold

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/item_record.h"

namespace wrenfold {

// An uninstall the user confirmed, kept on disk from before its first step until after its last,
// so that one cut short (the program killed, the Mac switched off) can be finished by asking for
// it again, even once the application's item has left the menu bar. Only what names the
// application is kept: what to move is looked up again, so the file cannot point the uninstall
// at anything an uninstall of that bundle would not move.
struct PendingUninstall {
  std::string itemId;
  std::string bundleId;
  std::string appName;
  std::string bundlePath;

  friend bool operator==(const PendingUninstall&, const PendingUninstall&) = default;
};

std::string encodePendingUninstall(const PendingUninstall& pending);
// Absent unless the text is such a record whose bundle path is an application bundle's.
std::optional<PendingUninstall> decodePendingUninstall(std::string_view json);

// The item as far as the remaining steps need it. It has no process identifier: the number may
// belong to another process by now.
MenuBarItemFields pendingItem(const PendingUninstall& pending);

// Whether `word` is part, in any case, of the item's key, its bundle identifier, its
// application's name or the bundle's.
bool namesPendingUninstall(const PendingUninstall& pending, std::string_view word);

}  // namespace wrenfold

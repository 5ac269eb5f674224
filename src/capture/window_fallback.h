#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "capture/menu_bar_scan.h"

namespace wrenfold {

// Makes a record of every window no Accessibility item claimed, except those of the processes in
// `skippedOwners`, naming it from the identity cache or, failing that, from its window title and
// its owner among the `running` applications.
void appendWindowOnlyRecords(ScanContext& context, const std::vector<RunningApplication>& running,
                             const std::vector<StatusItemWindow>& windows,
                             const std::unordered_set<std::uint32_t>& claimed,
                             const std::unordered_set<std::int32_t>& skippedOwners,
                             const std::string& clockText, std::vector<MenuBarItemRecord>& records);

}  // namespace wrenfold

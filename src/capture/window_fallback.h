#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "capture/kept_records.h"
#include "capture/menu_bar_scan.h"

namespace wrenfold {

// Keeps a record of every window no Accessibility item claimed, except those of the processes in
// `skippedOwners` and those whose key a kept record has, naming it from the identity cache or,
// failing that, from its window title and its owner among the `running` applications. Each
// window it makes a record of gives the record its picture.
void appendWindowOnlyRecords(ScanContext& context, const std::vector<RunningApplication>& running,
                             std::vector<StatusItemWindow>& windows,
                             const std::unordered_set<std::uint32_t>& claimed,
                             const std::unordered_set<std::int32_t>& skippedOwners,
                             const std::string& clockText, KeptRecords& kept);

}  // namespace wrenfold

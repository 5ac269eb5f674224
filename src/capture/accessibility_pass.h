#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "capture/menu_bar_scan.h"

namespace wrenfold {

// The applications whose Accessibility extras are read, Control Center last; they point into
// `running`.
std::vector<const RunningApplication*> applicationsToAsk(
    const std::vector<RunningApplication>& running);

// Turns the status-item elements of the running applications worth asking into records, pairing
// each with its window and claiming that window; records the pairing in the identity map.
void collectAccessibilityRecords(ScanContext& context,
                                 const std::vector<RunningApplication>& running,
                                 const std::vector<Layer25Win>& windows,
                                 const std::string& clockText,
                                 std::unordered_set<std::uint32_t>& claimed,
                                 std::vector<MenuBarItemRecord>& records);

}  // namespace wrenfold

#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "capture/kept_records.h"
#include "capture/menu_bar_scan.h"

namespace wrenfold {

// The applications whose Accessibility extras are read, Control Center last; they point into
// `running`.
std::vector<const RunningApplication*> applicationsToAsk(
    const std::vector<RunningApplication>& running);

// Turns the status-item elements of the running applications worth asking into records, pairing
// each with its window and claiming that window, and keeps those that repeat no record kept, each
// with its window's picture, which leaves the window; records the pairing in the identity map. An
// item left of `geometry`'s left limit is flagged as behind the notch or off screen. Returns the
// processes that listed status-item elements.
std::unordered_set<std::int32_t> collectAccessibilityRecords(
    ScanContext& context, const std::vector<RunningApplication>& running,
    const MenuBarGeometry& geometry, std::vector<StatusItemWindow>& windows,
    const std::string& clockText, std::unordered_set<std::uint32_t>& claimed, KeptRecords& kept);

}  // namespace wrenfold

#pragma once

#include <vector>

#include "capture/addable_candidate.h"
#include "model/item_record.h"
#include "platform/file_system.h"

namespace wrenfold {

// The sibling applications that are installed and the Control Center modules that can be
// shown, each marked active when the menu bar already has an item of it.
std::vector<AddableMenuBarCandidate> buildAddableCandidates(
    const std::vector<MenuBarItemRecord>& items, FileSystem& files);

}  // namespace wrenfold

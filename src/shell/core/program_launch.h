#pragma once

#include <functional>
#include <memory>

#include "platform/platform.h"
#include "store/wrenfold_store.h"

namespace wrenfold {

// What a launch leaves running: the store and the program's own status item.
struct LaunchedProgram {
  std::shared_ptr<WrenfoldStore> store;
  std::shared_ptr<StatusItem> statusItem;
};

// Starts the program on a Mac the way the application does, windows aside: accessory policy,
// the status-item positions written at every launch, the program's own item and the spacer in
// the menu bar, then the store with its start-up scans, taking pictures unless told otherwise.
LaunchedProgram launchProgram(const Platform& platform,
                              std::function<void(MouseButton)> statusItemClicked,
                              ScanPictures pictures = ScanPictures::taken);

// A rescan and a refresh of the addable candidates, posted to the main queue; nothing happens
// when the store is gone by then.
void scheduleRescan(const Platform& platform, const std::shared_ptr<WrenfoldStore>& store);

}  // namespace wrenfold

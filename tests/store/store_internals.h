#pragma once

#include <utility>
#include <vector>

#include "store/wrenfold_store.h"

namespace wrenfold {

// The store's internal steps, for tests that feed it records without a scan and look at each
// step of the ordering alone.
struct StoreInternals {
  static void publishScannedItems(WrenfoldStore& store, std::vector<MenuBarItemRecord> records) {
    store.publishScannedItems(std::move(records));
  }
  static void persistActivePresetCustomization(WrenfoldStore& store) {
    store.persistActivePresetCustomization();
  }
  static void loadConfig(WrenfoldStore& store) { store.loadConfig(); }
  static void sortItemsInMemory(WrenfoldStore& store) { store.sortItemsInMemory(); }
  static void ensureOrderedKeysPopulated(WrenfoldStore& store) {
    store.ensureOrderedKeysPopulated();
  }
};

}  // namespace wrenfold

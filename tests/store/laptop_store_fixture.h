#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/wrenfold_config.h"
#include "store/wrenfold_store.h"
#include "support/simulated_mac_fixture.h"
#include "system/own_status_items.h"

namespace wrenfold::testing {

// The default laptop with the program's own icon and spacer, and a store started on it.
class LaptopStoreFixture : public SimulatedMacFixture {
 protected:
  void SetUp() override {
    startMac();
    addProgramItems();
  }

  // For tables whose rows each need a Mac of their own.
  void restartMacOnEmptyDisk() {
    startMacOnEmptyDisk();
    addProgramItems();
  }

  // The program's own icon and the spacer, as the application creates them at launch.
  void addProgramItems() {
    ownItem_ = createOwnStatusItem(*platform_.statusBar, {});
    spacer_ = createSpacer(*platform_.statusBar);
  }

  std::shared_ptr<WrenfoldStore> startStore() {
    auto store = WrenfoldStore::create(platform_);
    time_->advance(Seconds(1));
    return store;
  }

  // Starts the store on a configuration file written beforehand.
  std::shared_ptr<WrenfoldStore> startStoreWithConfig(const std::string& json) {
    platform_.files->createDirectories(platform_.files->homeDirectory() + "/.config/wrenfold");
    platform_.files->writeFileAtomically(
        platform_.files->homeDirectory() + "/.config/wrenfold/config.json", json);
    return startStore();
  }

  static MenuBarItemRecord item(const WrenfoldStore& store, const std::string& id) {
    auto found =
        std::ranges::find(store.items(), id, [](const MenuBarItemRecord& r) { return r->id; });
    EXPECT_NE(found, store.items().end()) << id;
    return found == store.items().end() ? MenuBarItemRecord(MenuBarItemFields{}) : *found;
  }

  static std::vector<std::string> idsOf(const std::vector<MenuBarItemRecord>& items) {
    std::vector<std::string> ids;
    for (const auto& record : items) ids.push_back(record->id);
    return ids;
  }

  WrenfoldConfig savedConfig(const WrenfoldStore& store) {
    std::optional<std::string> text = platform_.files->readFile(store.configURL());
    std::optional<WrenfoldConfig> config = text ? decodeWrenfoldConfig(*text) : std::nullopt;
    EXPECT_TRUE(config.has_value());
    return config.value_or(WrenfoldConfig{});
  }

  std::vector<sim::SimEvent> eventsOfKind(const std::string& kind) {
    return world([&](const sim::World& w) {
      std::vector<sim::SimEvent> found;
      for (const sim::SimEvent& event : w.events) {
        if (event.kind == kind) found.push_back(event);
      }
      return found;
    });
  }

  std::shared_ptr<StatusItem> ownItem_;
  std::shared_ptr<StatusItem> spacer_;
};

}  // namespace wrenfold::testing

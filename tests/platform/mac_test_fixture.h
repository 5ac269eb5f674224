#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim/simulated_mac.h"
#include "platform/sim/virtual_time.h"
#include "support/temp_dir.h"

namespace wrenfold::sim {

// A simulated Mac in virtual time over a fresh directory, and quick looks into its world.
class MacTest : public ::testing::Test {
 protected:
  std::shared_ptr<SimulatedMac> makeMac(World world) {
    mac =
        std::make_shared<SimulatedMac>(scratch.path(), std::move(world), virtualTimeServices(time));
    return mac;
  }
  World snapshot() {
    return mac->withWorld([](const World& world) { return world; });
  }
  std::vector<SimEvent> eventsOfKind(const std::string& kind) {
    std::vector<SimEvent> matching;
    for (auto& event : snapshot().events) {
      if (event.kind == kind) {
        matching.push_back(std::move(event));
      }
    }
    return matching;
  }

  wrenfold::testing::TempDir scratch;
  std::shared_ptr<VirtualTime> time = std::make_shared<VirtualTime>();
  std::shared_ptr<SimulatedMac> mac;
};

// An application with one status item per title, its autosave name the title.
inline AppDefinition appWithItems(const std::string& name, const std::string& bundleId,
                                  const std::vector<std::string>& itemTitles = {}) {
  AppDefinition app;
  app.name = name;
  app.bundleId = bundleId;
  app.bundlePath = "/Applications/" + name + ".app";
  app.executablePath = app.bundlePath + "/Contents/MacOS/" + name;
  for (const auto& title : itemTitles) {
    StatusItemTemplate item;
    item.windowTitle = title;
    item.autosaveName = title;
    app.statusItems.push_back(item);
  }
  return app;
}

}  // namespace wrenfold::sim

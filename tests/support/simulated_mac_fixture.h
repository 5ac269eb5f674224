#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/scenario/default_scenario.h"
#include "platform/sim/scenario/scenario.h"
#include "platform/sim/simulated_mac.h"
#include "platform/sim/simulated_platform.h"
#include "platform/sim/virtual_time.h"
#include "support/temp_dir.h"

namespace wrenfold::testing {

// A simulated Mac started from a scenario on a fresh directory, in virtual time.
class SimulatedMacFixture : public ::testing::Test {
 protected:
  void startMac(std::string_view scenarioText = sim::defaultScenarioText()) {
    sim::ScenarioLoad load = sim::loadScenario(scenarioText, "test scenario");
    ASSERT_TRUE(load.scenario.has_value()) << load.error;
    startMac(*load.scenario);
  }

  void startMac(const sim::Scenario& scenario) {
    mac_ = std::make_shared<sim::SimulatedMac>(root_.path(), scenario.world, timeServices());
    ASSERT_EQ(sim::writeScenarioFiles(scenario.files, mac_->files()), std::nullopt);
    platform_ = sim::makeSimulatedPlatform(mac_);
  }

  // For tables whose rows each start a Mac: no configuration or window map left by the last row.
  void startMacOnEmptyDisk(std::string_view scenarioText = sim::defaultScenarioText()) {
    for (const auto& entry : std::filesystem::directory_iterator(root_.path())) {
      std::filesystem::remove_all(entry.path());
    }
    startMac(scenarioText);
  }

  // What the Mac and the program on it run in: virtual time unless a suite needs real threads.
  virtual TimeServices timeServices() { return sim::virtualTimeServices(time_); }

  template <typename Access>
  decltype(auto) world(Access&& access) {
    return mac_->withWorld(std::forward<Access>(access));
  }

  // The details of every logged event of one kind, oldest first.
  std::vector<std::vector<std::string>> eventDetails(const std::string& kind) {
    return world([&](const sim::World& world) {
      std::vector<std::vector<std::string>> found;
      for (const sim::SimEvent& event : world.events) {
        if (event.kind == kind) found.push_back(event.detail);
      }
      return found;
    });
  }

  TempDir root_;
  std::shared_ptr<sim::VirtualTime> time_ = std::make_shared<sim::VirtualTime>();
  std::shared_ptr<sim::SimulatedMac> mac_;
  Platform platform_;
};

}  // namespace wrenfold::testing

#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sim/simulated_mac.h"
#include "platform/sim/simulated_platform.h"
#include "platform/sim/virtual_time.h"
#include "store/wrenfold_store.h"
#include "support/temp_dir.h"

namespace wrenfold::testing {

// A simulated Mac on a fresh directory, in virtual time, and a way to build the store on it.
class StoreFixture : public ::testing::Test {
 protected:
  StoreFixture()
      : time_(std::make_shared<sim::VirtualTime>()),
        mac_(std::make_shared<sim::SimulatedMac>(root_.path(), sim::World{},
                                                 sim::virtualTimeServices(time_))) {}

  std::shared_ptr<WrenfoldStore> makeStore() {
    return WrenfoldStore::create(sim::makeSimulatedPlatform(mac_));
  }

  std::string home() const {
    return "/Users/" + mac_->withWorld([](const sim::World& world) { return world.userName; });
  }
  // Where a Mac path lies on this machine's disk.
  std::filesystem::path onDisk(const std::string& macPath) const {
    return root_.path() / macPath.substr(1);
  }
  std::filesystem::path configDirectory() const { return onDisk(home() + "/.config/wrenfold"); }
  std::filesystem::path configFile() const { return configDirectory() / "config.json"; }

  void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::vector<std::string> fileNamesIn(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  static std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  TempDir root_;
  std::shared_ptr<sim::VirtualTime> time_;
  std::shared_ptr<sim::SimulatedMac> mac_;
};

}  // namespace wrenfold::testing

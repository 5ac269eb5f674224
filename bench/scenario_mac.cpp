#include "scenario_mac.h"

#include <unistd.h>

#include <string>

#include "platform/sim/simulated_platform.h"

namespace wrenfold {
namespace {

std::filesystem::path freshRoot() {
  static int made = 0;
  const std::filesystem::path memory("/dev/shm");
  const std::filesystem::path base =
      std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
  return base / ("wrenfold-bench-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
}

}  // namespace

ScenarioMac::ScenarioMac(const sim::Scenario& scenario) : root_(freshRoot()) {
  std::filesystem::create_directories(root_);
  mac_ =
      std::make_shared<sim::SimulatedMac>(root_, scenario.world, sim::virtualTimeServices(time_));
  sim::writeScenarioFiles(scenario.files, mac_->files());
  platform_ = sim::makeSimulatedPlatform(mac_);
}

ScenarioMac::~ScenarioMac() {
  platform_ = {};
  mac_.reset();
  std::filesystem::remove_all(root_);
}

}  // namespace wrenfold

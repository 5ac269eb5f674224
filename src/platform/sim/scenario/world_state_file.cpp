#include "platform/sim/scenario/world_state_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/sim/files/atomic_write.h"
#include "platform/sim/files/sim_file_system.h"
#include "platform/sim/scenario/default_scenario.h"
#include "platform/sim/scenario/scenario.h"
#include "platform/sim/simulated_mac.h"

namespace wrenfold::sim {
namespace {

namespace fs = std::filesystem;

fs::path stateFile(const fs::path& root) { return root / kWorldStateFileName; }

std::optional<std::string> readWhole(const fs::path& path) {
  std::error_code error;
  std::ifstream in(path, std::ios::binary);
  if (!in || !fs::is_regular_file(path, error)) {
    return std::nullopt;
  }
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

WorldOpening startFrom(const fs::path& root, Scenario scenario) {
  std::error_code error;
  fs::create_directories(root, error);
  SimFileSystem files(root, scenario.world.userName);
  if (const auto failed = writeScenarioFiles(scenario.files, files)) {
    return {std::nullopt, "cannot lay down " + *failed + " in " + root.string()};
  }
  if (!savePersistedWorld(root, scenario.world)) {
    return {std::nullopt, "cannot write " + stateFile(root).string()};
  }
  return {std::move(scenario.world), {}};
}

}  // namespace

WorldOpening openPersistedWorld(const fs::path& root) {
  const fs::path state = stateFile(root);
  std::error_code error;
  if (!fs::exists(state, error)) {
    return resetPersistedWorld(root, defaultScenarioText(), kDefaultScenarioName);
  }
  const auto text = readWhole(state);
  if (!text) {
    return {std::nullopt, "cannot read " + state.string()};
  }
  ScenarioLoad load = loadScenario(*text, state.string());
  if (!load.scenario) {
    return {std::nullopt, std::move(load.error)};
  }
  return {std::move(load.scenario->world), {}};
}

WorldOpening resetPersistedWorld(const fs::path& root, std::string_view scenarioText,
                                 std::string_view sourceName) {
  ScenarioLoad load = loadScenario(scenarioText, sourceName);
  if (!load.scenario) {
    return {std::nullopt, std::move(load.error)};
  }
  // Only the program records the processes of this machine behind its instances; a scenario
  // naming one could have any process signalled.
  const auto& applications = load.scenario->world.applications;
  for (std::size_t index = 0; index < applications.size(); ++index) {
    if (applications[index].hostInstance) {
      return {std::nullopt,
              std::string(sourceName) + ": /applications/" + std::to_string(index) +
                  "/hostInstance: only a saved world names a process of this machine"};
    }
  }
  return startFrom(root, std::move(*load.scenario));
}

bool savePersistedWorld(const fs::path& root, const World& world) {
  return writeFileAtomically(stateFile(root), saveWorld(world));
}

bool savePersistedWorld(const fs::path& root, SimulatedMac& mac) {
  return writeFileAtomically(stateFile(root),
                             mac.withWorld([](const World& now) { return saveWorld(now); }));
}

}  // namespace wrenfold::sim

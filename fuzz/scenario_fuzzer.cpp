// Scenario files and the saved state of the simulated Mac: a scenario loads whole or is refused
// with a reason, its files stay inside the Mac's "/", and a loaded world saves so that it loads
// back the same.
#include "fuzz/fuzz_input.h"
#include "platform/sim/files/mac_root.h"
#include "platform/sim/scenario/scenario.h"

using namespace wrenfold;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const sim::ScenarioLoad load = sim::loadScenario(fuzz::asText(data, size), "fuzzed.json");
  if (!load.scenario) {
    fuzz::expect(!load.error.empty(), "a refused scenario says why");
    return 0;
  }
  for (const sim::ScenarioFile& file : load.scenario->files) {
    fuzz::expect(sim::normalizeMacPath(file.path) == file.path, "file paths are normalised");
  }
  const std::string saved = sim::saveWorld(load.scenario->world);
  const sim::ScenarioLoad reloaded = sim::loadScenario(saved, "saved.json");
  fuzz::expect(reloaded.scenario.has_value(), "a saved world loads");
  fuzz::expect(sim::saveWorld(reloaded.scenario->world) == saved, "a saved world loads the same");
  return 0;
}

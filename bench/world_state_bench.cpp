#include <benchmark/benchmark.h>

#include "platform/sim/scenario/default_scenario.h"
#include "platform/sim/scenario/scenario.h"

namespace wrenfold::sim {
namespace {

// Every command of the command line loads the saved world and saves it back; these are the
// default laptop's costs.
void loadDefaultScenario(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(loadScenario(defaultScenarioText(), kDefaultScenarioName));
  }
}
BENCHMARK(loadDefaultScenario);

void saveDefaultWorld(benchmark::State& state) {
  const World world = loadScenario(defaultScenarioText(), kDefaultScenarioName).scenario->world;
  for (auto _ : state) {
    benchmark::DoNotOptimize(saveWorld(world));
  }
}
BENCHMARK(saveDefaultWorld);

}  // namespace
}  // namespace wrenfold::sim

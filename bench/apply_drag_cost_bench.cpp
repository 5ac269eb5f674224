#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "default_laptop_mac.h"
#include "platform/sim/window_server/menu_bar_layout.h"
#include "shell/core/program_launch.h"

// What one Command-drag of an apply costs the processor, in virtual time, where the apply's
// pauses take none: the reading of live frames around it, the drag itself on the simulated Mac,
// and the share of the rescan that closes the apply.
namespace wrenfold {
namespace {

int dragsLogged(sim::SimulatedMac& mac) {
  return mac.withWorld([](const sim::World& world) {
    return static_cast<int>(
        std::ranges::count(world.events, std::string("drag"), &sim::SimEvent::kind));
  });
}

// The user rearranged the menu bar by hand after the program last looked: every movable item is
// somewhere else, and the arrangement to apply is the one the program still holds.
void shuffleTheBar(sim::SimulatedMac& mac, std::mt19937& random) {
  mac.withWorld([&](sim::World& world) {
    auto movable =
        std::ranges::stable_partition(world.statusItems, &sim::SimStatusItem::fixedRight);
    std::shuffle(movable.begin(), movable.end(), random);
    sim::layOutMenuBar(world);
  });
}

void applyAfterTheBarWasShuffled(benchmark::State& state) {
  std::mt19937 random(7);
  int drags = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      DefaultLaptopMac laptop;
      LaunchedProgram program = launchProgram(laptop.platform(), [](MouseButton) {});
      laptop.time().runUntilIdle();
      shuffleTheBar(laptop.mac(), random);
      const int before = dragsLogged(laptop.mac());
      state.ResumeTiming();
      program.store->applyTargetPresentationToSystemMenuBar(false);
      laptop.time().runUntilIdle();
      state.PauseTiming();
      drags += dragsLogged(laptop.mac()) - before;
      program = {};
      laptop.time().runUntilIdle();
    }
    state.ResumeTiming();
  }
  state.counters["drags"] = benchmark::Counter(drags, benchmark::Counter::kAvgIterations);
}
BENCHMARK(applyAfterTheBarWasShuffled)
    ->MeasureProcessCPUTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wrenfold

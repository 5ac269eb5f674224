#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "default_laptop_mac.h"
#include "platform/sim/processes/app_lifecycle.h"
#include "process_memory.h"
#include "shell/core/program_launch.h"

// Whether the program's heap grows over weeks of menu bar changes: a thousand scans, each after
// a Control Center restart or an application's quit and relaunch, which give windows new numbers.
namespace wrenfold {
namespace {

constexpr int kScans = 1000;

bool relaunchable(const sim::SimApplication& running, std::int32_t programPid) {
  return running.pid != programPid && !running.app.statusItems.empty() &&
         running.app.bundleId != "com.apple.controlcenter";
}

// Alternates between restarting Control Center and relaunching the next application that has
// status items.
void changeTheMenuBar(sim::SimulatedMac& mac, int round) {
  const double now = mac.time().clock->now().count();
  mac.withWorld([&](sim::World& world) {
    if (round % 2 == 0) {
      sim::restartControlCenter(world, now);
    } else {
      std::vector<sim::AppDefinition> apps;
      std::vector<std::int32_t> pids;
      for (const sim::SimApplication& running : world.applications) {
        if (!relaunchable(running, world.programPid)) continue;
        apps.push_back(running.app);
        pids.push_back(running.pid);
      }
      const std::size_t pick = static_cast<std::size_t>(round / 2) % apps.size();
      sim::endApplication(world, pids[pick], true, now);
      sim::launchApplication(world, apps[pick], now);
    }
  });
}

void heapOverAThousandScans(benchmark::State& state) {
  for (auto _ : state) {
    DefaultLaptopMac laptop;
    LaunchedProgram program = launchProgram(laptop.platform(), [](MouseButton) {});
    laptop.time().runUntilIdle();
    program.store->scanMenuBar(false);
    laptop.time().runUntilIdle();
    const std::size_t afterFirstScan = heapBytesInUse();
    for (int round = 1; round < kScans; ++round) {
      changeTheMenuBar(laptop.mac(), round);
      program.store->scanMenuBar(false);
      laptop.time().runUntilIdle();
    }
    const std::size_t afterAll = heapBytesInUse();
    state.counters["heap_first_scan"] = static_cast<double>(afterFirstScan);
    state.counters["heap_after_scans"] = static_cast<double>(afterAll);
  }
}
BENCHMARK(heapOverAThousandScans)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wrenfold

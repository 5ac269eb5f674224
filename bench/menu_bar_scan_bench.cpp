#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "capture/app_icon_cache.h"
#include "capture/menu_bar_scan.h"
#include "generated_menu_bar.h"
#include "in_memory_port.h"
#include "scenario_mac.h"

namespace wrenfold {
namespace {

// A rescan as the store makes it after an apply (every snapshot but the always changing ones
// from the cache, every icon warm) of a menu bar of N generated items, against a port that
// answers from memory: the time is the scan's own work, whatever the platform under it costs.
void scanCostPerItem(benchmark::State& state) {
  const auto items = static_cast<int>(state.range(0));
  ScenarioMac mac(generatedMenuBarScenario(items));
  InMemoryPort port(mac.platform());
  const Platform& platform = port.platform();
  AppIconCache iconCache(platform.workspace, platform.files);
  SnapshotCache snapshots;
  WindowIdentityMap identities;
  const std::vector<std::string> hiddenKeys;
  ScanContext context{platform, iconCache, snapshots, identities, hiddenKeys};
  const ScanOutcome first = scanLiveMenuBar(context, true);
  port.seal();
  for (auto _ : state) {
    benchmark::DoNotOptimize(scanLiveMenuBar(context, false));
  }
  if (port.lateQuestions() != 0) state.SkipWithError("a rescan asked what the first scan did not");
  state.counters["records"] = static_cast<double>(first.records.size());
  state.counters["per_item"] = benchmark::Counter(
      items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(scanCostPerItem)
    ->ArgName("items")
    ->Arg(30)
    ->Arg(300)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wrenfold

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "apply_support/apply_cases.h"
#include "default_laptop_mac.h"
#include "shell/core/program_launch.h"

// How often one full apply brings the default laptop's menu bar to the arrangement asked for,
// from shuffled bars and random arrangements and from every built-in preset to every other, on
// screens from 1024 to 3840 points wide; why it does not when it does not; how many drags it
// took against the least number the bars needed, and how long the applies ran in virtual time.
namespace wrenfold {
namespace {

using testing::ApplyFault;
using testing::ApplyOutcome;

// What the program sees depends on the screen: items that do not fit are off it.
std::vector<std::string> keysOfTheDefaultLaptop(const std::string& screen) {
  DefaultLaptopMac laptop(screen);
  LaunchedProgram probe = launchProgram(laptop.platform(), [](MouseButton) {});
  laptop.time().runUntilIdle();
  std::vector<std::string> keys = testing::movableKeys(*probe.store);
  probe = {};
  laptop.time().runUntilIdle();
  return keys;
}

// Cases count by how the program found the bar: with nothing hidden, or with a hidden set of
// the start preset that the target may show again. A case that does not converge counts once
// under its first fault, with the cause the bar before the apply gives for it.
struct Tally {
  std::map<std::string, std::pair<int, int>> convergedOf;  // start: converged, cases
  std::size_t drags = 0;
  std::size_t leastDrags = 0;
  double applySeconds = 0;
  std::map<std::pair<ApplyFault, std::string>, int> firstFaults;
  std::map<std::pair<ApplyFault, std::string>, std::vector<std::string>> examples;
  std::map<ApplyFault, int> casesWith;

  void add(const std::string& name, const std::string& start, const ApplyOutcome& outcome) {
    auto& [converged, cases] = convergedOf[start];
    ++cases;
    drags += outcome.dragged.size();
    leastDrags += outcome.misplaced.size();
    applySeconds += outcome.applySeconds;
    if (outcome.converged()) {
      ++converged;
      return;
    }
    const testing::ApplyFinding& first =
        *std::ranges::min_element(outcome.findings, {}, &testing::ApplyFinding::fault);
    const auto key = std::make_pair(first.fault, first.cause);
    ++firstFaults[key];
    if (examples[key].size() < 3) {
      examples[key].push_back(name + ": " + first.detail);
    }
    std::set<ApplyFault> seen;
    for (const testing::ApplyFinding& finding : outcome.findings) {
      if (seen.insert(finding.fault).second) ++casesWith[finding.fault];
    }
  }

  int cases() const {
    int cases = 0;
    for (const auto& [start, counts] : convergedOf) cases += counts.second;
    return cases;
  }

  double share() const {
    int converged = 0;
    for (const auto& [start, counts] : convergedOf) converged += counts.first;
    return cases() ? static_cast<double>(converged) / cases() : 0.0;
  }

  double dragRatio() const {
    return leastDrags ? static_cast<double>(drags) / static_cast<double>(leastDrags) : 1.0;
  }

  void print(const std::string& title) const {
    std::printf("\n%s: converged after one apply in %.1f%% of all cases\n", title.c_str(),
                100.0 * share());
    for (const auto& [start, counts] : convergedOf) {
      std::printf("  %4d of %4d starting %s\n", counts.first, counts.second, start.c_str());
    }
    std::printf(
        "  %zu drags for %zu items out of place (%.2fx); %.1f s of applies in virtual "
        "time\n",
        drags, leastDrags, dragRatio(), applySeconds);
    std::printf("First fault of each case that did not converge, and why:\n");
    for (const auto& [key, count] : firstFaults) {
      std::printf("  %4d  %s%s%s\n", count, testing::faultName(key.first).c_str(),
                  key.second.empty() ? "" : ": ", key.second.c_str());
      for (const std::string& example : examples.at(key))
        std::printf("          %s\n", example.c_str());
    }
    std::printf("Cases showing each fault:\n");
    for (const auto& [fault, count] : casesWith) {
      std::printf("  %4d  %s\n", count, testing::faultName(fault).c_str());
    }
  }
};

// Every screen runs the same seeds, so its figures differ from another's by the screen alone.
void casesOnScreen(const std::string& screen, int cases, Tally& tally, Tally& overall) {
  const std::vector<std::string> keys = keysOfTheDefaultLaptop(screen);
  for (int index = 0; index < cases; ++index) {
    const unsigned seed = 1000u + static_cast<unsigned>(index);
    std::mt19937 random(seed);
    const bool hiddenAtStart = index % 2 == 1;
    const testing::RandomArrangement arrangement =
        testing::randomArrangement(keys, hiddenAtStart, random);
    DefaultLaptopMac laptop(screen);
    const ApplyOutcome outcome = testing::applyRandomArrangement(
        laptop.platform(), laptop.mac(), laptop.time(), arrangement, random);
    const std::string start = hiddenAtStart ? "with a random part hidden" : "with nothing hidden";
    const std::string name = "seed " + std::to_string(seed);
    tally.add(name, start, outcome);
    overall.add(name + " on " + screen, start + " on " + screen, outcome);
  }
}

// The default laptop as it starts, each built-in preset applied, then each other one.
void presetPairsOnScreen(const std::string& screen, Tally& tally, Tally& overall) {
  const std::vector<std::string> ids = testing::builtInPresetIds();
  for (const std::string& from : ids) {
    for (const std::string& to : ids) {
      if (from == to) continue;
      DefaultLaptopMac laptop(screen);
      LaunchedProgram program = launchProgram(laptop.platform(), [](MouseButton) {});
      laptop.time().runUntilIdle();
      program.store->selectPreset(testing::builtInPreset(from));
      testing::applyAndJudge(*program.store, laptop.mac(), laptop.time());
      program.store->selectPreset(testing::builtInPreset(to));
      const ApplyOutcome outcome =
          testing::applyAndJudge(*program.store, laptop.mac(), laptop.time());
      const std::string name = from + " then " + to;
      tally.add(name, "from another preset", outcome);
      overall.add(name + " on " + screen, "from another preset on " + screen, outcome);
      program = {};
      laptop.time().runUntilIdle();
    }
  }
}

void reportFigures(benchmark::State& state,
                   const std::vector<std::pair<std::string, Tally>>& screens,
                   const Tally& overall) {
  state.counters["converged_share"] = overall.share();
  state.counters["drags"] = static_cast<double>(overall.drags);
  state.counters["least_drags"] = static_cast<double>(overall.leastDrags);
  state.counters["virtual_apply_seconds"] = overall.applySeconds;
  state.counters["cases"] = overall.cases();
  for (const auto& [screen, tally] : screens) {
    state.counters["converged_share_" + screen] = tally.share();
  }
  for (const auto& [fault, count] : overall.casesWith) {
    state.counters[testing::faultName(fault)] = count;
  }
  for (const auto& [screen, tally] : screens) tally.print("Screen " + screen);
  overall.print("All screens");
  std::printf("\nConverged share per screen:\n");
  for (const auto& [screen, tally] : screens) {
    std::printf("  %-10s %5.1f%%\n", screen.c_str(), 100.0 * tally.share());
  }
  std::printf("  %-10s %5.1f%%\n", "overall", 100.0 * overall.share());
}

// The cases `onScreen` runs on each test screen, tallied per screen and over all of them.
void tallyEveryScreen(benchmark::State& state,
                      const std::function<void(const std::string&, Tally&, Tally&)>& onScreen) {
  std::vector<std::pair<std::string, Tally>> screens;
  Tally overall;
  for (auto _ : state) {
    screens.clear();
    overall = {};
    for (const std::string& screen : testing::screenNames()) {
      onScreen(screen, screens.emplace_back(screen, Tally{}).second, overall);
    }
  }
  reportFigures(state, screens, overall);
}

void oneApplyBetweenEveryPairOfPresets(benchmark::State& state) {
  tallyEveryScreen(state, presetPairsOnScreen);
}
BENCHMARK(oneApplyBetweenEveryPairOfPresets)->Iterations(1)->Unit(benchmark::kMillisecond);

void oneApplyFromShuffledBars(benchmark::State& state) {
  const int cases = static_cast<int>(state.range(0));
  tallyEveryScreen(state, [cases](const std::string& screen, Tally& tally, Tally& overall) {
    casesOnScreen(screen, cases, tally, overall);
  });
}
BENCHMARK(oneApplyFromShuffledBars)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wrenfold

#include "apply_support/apply_cases.h"

#include <algorithm>
#include <string>

#include "capture/status_window.h"
#include "model/preset_catalog.h"
#include "model/wrenfold_config.h"
#include "platform/sim/files/sim_preferences.h"
#include "platform/sim/window_server/menu_bar_layout.h"
#include "shell/core/program_launch.h"
#include "store/hidden_rules.h"
#include "store/preset_views.h"

namespace wrenfold::testing {
namespace {

constexpr char kStartPresetId[] = "random-start";
constexpr char kTargetPresetId[] = "random-target";

sim::World worldOf(sim::SimulatedMac& mac) {
  return mac.withWorld([](const sim::World& world) { return world; });
}

std::vector<std::string> randomPart(const std::vector<std::string>& keys, std::mt19937& random) {
  std::bernoulli_distribution pick(std::uniform_real_distribution<double>(0.0, 0.5)(random));
  std::vector<std::string> part;
  for (const std::string& key : keys) {
    if (pick(random)) part.push_back(key);
  }
  return part;
}

MenuBarPreset userPreset(const std::string& id) {
  MenuBarPreset preset;
  preset.id = id;
  preset.name = id;
  preset.category = "Custom";
  return preset;
}

WrenfoldConfig configFor(const RandomArrangement& arrangement) {
  WrenfoldConfig config;
  config.customPresets = {userPreset(kStartPresetId), userPreset(kTargetPresetId)};
  config.activePresetId = kStartPresetId;
  config.hiddenKeys = arrangement.startHidden;
  config.presetCustomHidden[kStartPresetId] = arrangement.startHidden;
  config.presetCustomOrders[kTargetPresetId] = arrangement.targetOrder;
  config.presetCustomHidden[kTargetPresetId] = arrangement.targetHidden;
  return config;
}

void shuffleMovableItems(sim::World& world, std::mt19937& random) {
  auto movable = std::ranges::stable_partition(world.statusItems, &sim::SimStatusItem::fixedRight);
  std::shuffle(movable.begin(), movable.end(), random);
  sim::layOutMenuBar(world);
}

// A place remembered from an earlier run anywhere between the right screen edge and the notch
// (or the application menus), where the spacer appears when the program starts.
void rememberSpacerAnywhere(sim::World& world, std::mt19937& random) {
  const double leftLimit = world.screen.notch ? world.screen.notch->toX : world.screen.appMenusEndX;
  const double position =
      std::uniform_real_distribution<double>(0.0, world.screen.width - leftLimit)(random);
  world.preferences[sim::kOwnPreferencesDomain].insert_or_assign(
      sim::preferredPositionKey(std::string(kSpacerAutosaveName)), position);
}

}  // namespace

std::vector<std::string> builtInPresetIds() {
  std::vector<std::string> ids;
  for (const MenuBarPreset& preset : builtInMenuBarPresets()) ids.push_back(preset.id);
  return ids;
}

const MenuBarPreset& builtInPreset(const std::string& id) {
  const auto& presets = builtInMenuBarPresets();
  return *std::ranges::find(presets, id, &MenuBarPreset::id);
}

ApplyOutcome applyAndJudge(WrenfoldStore& store, sim::SimulatedMac& mac, sim::VirtualTime& time) {
  const ApplyTargets targets = applyTargetsOf(store);
  const sim::World before = worldOf(mac);
  const Seconds started = time.now();
  store.applyTargetPresentationToSystemMenuBar(false);
  time.runUntilIdle();
  const Seconds finished = time.now();
  store.scanMenuBar(false);
  time.runUntilIdle();
  ApplyOutcome outcome = judgeApply(before, worldOf(mac), targets);
  outcome.applySeconds = (finished - started).count();
  return outcome;
}

std::vector<std::string> movableKeys(const WrenfoldStore& store) {
  std::vector<std::string> keys;
  for (const MenuBarItemRecord& item : store.items()) {
    if (!isFixedRightSystemItem(item)) keys.push_back(item->id);
  }
  return keys;
}

RandomArrangement randomArrangement(const std::vector<std::string>& keys, bool hiddenAtStart,
                                    std::mt19937& random) {
  RandomArrangement arrangement;
  if (hiddenAtStart) arrangement.startHidden = randomPart(keys, random);
  arrangement.targetOrder = keys;
  std::ranges::shuffle(arrangement.targetOrder, random);
  arrangement.targetHidden = randomPart(keys, random);
  return arrangement;
}

ApplyOutcome applyRandomArrangement(const Platform& platform, sim::SimulatedMac& mac,
                                    sim::VirtualTime& time, const RandomArrangement& arrangement,
                                    std::mt19937& random) {
  mac.withWorld([&](sim::World& world) {
    shuffleMovableItems(world, random);
    rememberSpacerAnywhere(world, random);
  });
  const std::string configDirectory = platform.files->homeDirectory() + "/.config/wrenfold";
  platform.files->createDirectories(configDirectory);
  platform.files->writeFileAtomically(configDirectory + "/config.json",
                                      encodeWrenfoldConfig(configFor(arrangement)));
  LaunchedProgram program = launchProgram(platform, [](MouseButton) {});
  time.runUntilIdle();
  for (const MenuBarPreset& preset : allPresets(program.store->config())) {
    if (preset.id == kTargetPresetId) program.store->selectPreset(preset);
  }
  ApplyOutcome outcome = applyAndJudge(*program.store, mac, time);
  program = {};
  time.runUntilIdle();
  return outcome;
}

}  // namespace wrenfold::testing

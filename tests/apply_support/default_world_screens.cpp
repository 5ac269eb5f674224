#include "apply_support/default_world_screens.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "platform/sim/scenario/default_scenario.h"
#include "platform/sim/window_server/menu_bar_layout.h"

namespace wrenfold::testing {
namespace {

struct NamedScreen {
  std::string_view name;
  double width;
  double height;
  std::optional<sim::NotchBand> notch;
};

constexpr std::array<NamedScreen, 4> kScreens{{
    {"1024", 1024, 768, std::nullopt},
    {kDefaultScreenName, 1512, 982, sim::NotchBand{662, 850}},
    {"1920", 1920, 1080, std::nullopt},
    {"3840", 3840, 2160, std::nullopt},
}};

const NamedScreen& screenNamed(std::string_view name) {
  auto found = std::ranges::find(kScreens, name, &NamedScreen::name);
  if (found == kScreens.end()) throw std::out_of_range("no test screen named " + std::string(name));
  return *found;
}

}  // namespace

std::vector<std::string> screenNames() {
  std::vector<std::string> names;
  for (const NamedScreen& screen : kScreens) names.emplace_back(screen.name);
  return names;
}

sim::Scenario defaultScenarioOnScreen(std::string_view screenName) {
  const NamedScreen& named = screenNamed(screenName);
  sim::Scenario scenario =
      sim::loadScenario(sim::defaultScenarioText(), sim::kDefaultScenarioName).scenario.value();
  sim::ScreenState& screen = scenario.world.screen;
  screen.width = named.width;
  screen.height = named.height;
  screen.notch = named.notch;
  sim::layOutMenuBar(scenario.world);
  return scenario;
}

}  // namespace wrenfold::testing

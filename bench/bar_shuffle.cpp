#include "bar_shuffle.h"

#include <algorithm>
#include <string>

#include "platform/sim/window_server/menu_bar_layout.h"

namespace wrenfold {

void shuffleTheBar(sim::SimulatedMac& mac, std::mt19937& random) {
  mac.withWorld([&](sim::World& world) {
    auto movable =
        std::ranges::stable_partition(world.statusItems, &sim::SimStatusItem::fixedRight);
    std::shuffle(movable.begin(), movable.end(), random);
    sim::layOutMenuBar(world);
  });
}

std::uint64_t eventsLogged(sim::SimulatedMac& mac) {
  return mac.withWorld([](const sim::World& world) { return world.eventsLogged; });
}

int dragsLoggedSince(sim::SimulatedMac& mac, std::uint64_t mark) {
  return mac.withWorld([mark](const sim::World& world) {
    const auto since = static_cast<std::ptrdiff_t>(
        std::min<std::uint64_t>(world.eventsLogged - mark, world.events.size()));
    return static_cast<int>(std::count_if(
        world.events.end() - since, world.events.end(),
        [](const sim::SimEvent& event) { return event.kind == std::string("drag"); }));
  });
}

}  // namespace wrenfold

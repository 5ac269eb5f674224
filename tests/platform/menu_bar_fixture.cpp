#include "menu_bar_fixture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/sim/window_server/menu_bar_layout.h"

namespace wrenfold::sim {

std::shared_ptr<SimulatedMac> MenuBarTest::makeMac(World world) {
  layOutMenuBar(world);
  mac = std::make_shared<SimulatedMac>(scratch.path(), std::move(world), virtualTimeServices(time));
  return mac;
}

std::vector<std::string> MenuBarTest::menuBar() {
  std::vector<std::string> titles;
  bool overflowing = false;
  for (const SimStatusItem& item : snapshot().statusItems) {
    if (!item.visible) {
      continue;
    }
    if (!item.onScreen && !overflowing) {
      overflowing = true;
      titles.push_back("|");
    }
    titles.push_back(item.spec.windowTitle.value_or("?"));
  }
  return titles;
}

const SimStatusItem& MenuBarTest::item(const World& world, const std::string& title) {
  const auto found =
      std::find_if(world.statusItems.begin(), world.statusItems.end(),
                   [&](const SimStatusItem& item) { return item.spec.windowTitle == title; });
  if (found == world.statusItems.end()) {
    throw std::out_of_range("no status item titled " + title);
  }
  return *found;
}

std::vector<SimEvent> MenuBarTest::eventsOfKind(const std::string& kind) {
  std::vector<SimEvent> matching;
  for (SimEvent& event : snapshot().events) {
    if (event.kind == kind) {
      matching.push_back(std::move(event));
    }
  }
  return matching;
}

}  // namespace wrenfold::sim

#include "platform/sim/sim_login_item.h"

#include <utility>

#include "platform/sim/world_events.h"

namespace wrenfold::sim {

SimLoginItem::SimLoginItem(std::shared_ptr<SimulatedMac> mac) : mac_(std::move(mac)) {}

LoginItemStatus SimLoginItem::status() {
  return mac_->withWorld([](const World& world) { return world.programLoginItem; });
}

bool SimLoginItem::registerItem() {
  const double now = mac_->time().clock->now().count();
  return mac_->withWorld([&](World& world) {
    if (world.programLoginItem == LoginItemStatus::notFound) {
      return false;
    }
    if (world.programLoginItem == LoginItemStatus::notRegistered) {
      world.programLoginItem = LoginItemStatus::enabled;
    }
    logEvent(world, now, "login-item", {"register"});
    return true;
  });
}

bool SimLoginItem::unregisterItem() {
  const double now = mac_->time().clock->now().count();
  return mac_->withWorld([&](World& world) {
    if (world.programLoginItem != LoginItemStatus::enabled &&
        world.programLoginItem != LoginItemStatus::requiresApproval) {
      return false;
    }
    world.programLoginItem = LoginItemStatus::notRegistered;
    logEvent(world, now, "login-item", {"unregister"});
    return true;
  });
}

}  // namespace wrenfold::sim

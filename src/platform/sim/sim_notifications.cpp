#include "platform/sim/sim_notifications.h"

#include <utility>

namespace wrenfold::sim {

SimNotifications::SimNotifications(std::shared_ptr<SimulatedMac> mac) : mac_(std::move(mac)) {
  mac_->notificationCenter().attach(observers_);
}

void SimNotifications::post(const std::string& name) {
  mac_->record("notification", {name});
  for (auto& delivery : mac_->notificationCenter().deliveriesFor(name)) {
    mac_->time().mainQueue->post([delivery = std::move(delivery)] {
      if (!delivery.owner.expired()) {
        delivery.handler();
      }
    });
  }
}

void SimNotifications::observe(const std::string& name, std::function<void()> handler) {
  observers_->add(name, std::move(handler));
}

}  // namespace wrenfold::sim

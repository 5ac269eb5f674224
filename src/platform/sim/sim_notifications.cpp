#include "platform/sim/sim_notifications.h"

#include <utility>

namespace wrenfold::sim {

SimNotifications::SimNotifications(std::shared_ptr<SimulatedMac> mac) : mac_(std::move(mac)) {
  mac_->notificationCenter().attach(observers_);
}

void SimNotifications::post(const std::string& name) {
  mac_->record("notification", {name});
  mac_->notificationCenter().deliver(name, *mac_->time().mainQueue);
}

void SimNotifications::observe(const std::string& name, std::function<void()> handler) {
  observers_->add(name, std::move(handler));
}

}  // namespace wrenfold::sim

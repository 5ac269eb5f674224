#include "platform/sim/notification_center.h"

namespace wrenfold::sim {

void NotificationObservers::add(const std::string& name, std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  handlers_.emplace(name, std::move(handler));
}

std::vector<std::function<void()>> NotificationObservers::handlersFor(
    const std::string& name) const {
  std::lock_guard lock(mutex_);
  std::vector<std::function<void()>> handlers;
  const auto [first, last] = handlers_.equal_range(name);
  for (auto entry = first; entry != last; ++entry) {
    handlers.push_back(entry->second);
  }
  return handlers;
}

void NotificationCenter::attach(const std::shared_ptr<NotificationObservers>& observers) {
  std::lock_guard lock(mutex_);
  std::erase_if(observers_, [](const auto& weak) { return weak.expired(); });
  observers_.push_back(observers);
}

std::vector<NotificationDelivery> NotificationCenter::deliveriesFor(const std::string& name) {
  std::lock_guard lock(mutex_);
  std::vector<NotificationDelivery> deliveries;
  for (const auto& weak : observers_) {
    const auto observers = weak.lock();
    if (!observers) {
      continue;
    }
    for (auto& handler : observers->handlersFor(name)) {
      deliveries.push_back({weak, std::move(handler)});
    }
  }
  return deliveries;
}

void NotificationCenter::deliver(const std::string& name, MainQueue& queue) {
  for (auto& delivery : deliveriesFor(name)) {
    queue.post([delivery = std::move(delivery)] {
      if (!delivery.owner.expired()) delivery.handler();
    });
  }
}

}  // namespace wrenfold::sim

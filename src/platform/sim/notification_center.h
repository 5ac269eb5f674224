#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/time.h"

namespace wrenfold::sim {

// The handlers one notifications service registered, by notification name.
class NotificationObservers {
 public:
  void add(const std::string& name, std::function<void()> handler);
  std::vector<std::function<void()>> handlersFor(const std::string& name) const;

 private:
  mutable std::mutex mutex_;
  std::multimap<std::string, std::function<void()>> handlers_;
};

// A handler to call for one posted notification, as long as the service that registered it
// still exists.
struct NotificationDelivery {
  std::weak_ptr<NotificationObservers> owner;
  std::function<void()> handler;
};

// The Mac's distributed notification centre: every instance of the program on one Mac reaches
// the same centre. It holds the observers weakly, so handlers leave with their service.
class NotificationCenter {
 public:
  void attach(const std::shared_ptr<NotificationObservers>& observers);
  // In the order the services attached, then the order each registered its handlers.
  std::vector<NotificationDelivery> deliveriesFor(const std::string& name);
  // Each handler for `name` posted to `queue`, where it runs unless its service is gone by then.
  void deliver(const std::string& name, MainQueue& queue);

 private:
  std::mutex mutex_;
  std::vector<std::weak_ptr<NotificationObservers>> observers_;
};

}  // namespace wrenfold::sim

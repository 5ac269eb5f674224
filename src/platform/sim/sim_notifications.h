#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/notifications.h"
#include "platform/sim/notification_center.h"
#include "platform/sim/simulated_mac.h"

namespace wrenfold::sim {

// One program instance's view of the Mac's distributed notification centre. Its handlers live
// in this service: once it is gone they are no longer called, even for a notification already
// on its way.
class SimNotifications final : public Notifications {
 public:
  explicit SimNotifications(std::shared_ptr<SimulatedMac> mac);

  // Reaches the observers of every instance on the Mac, this one included, on the main queue.
  void post(const std::string& name) override;
  void observe(const std::string& name, std::function<void()> handler) override;

 private:
  std::shared_ptr<SimulatedMac> mac_;
  std::shared_ptr<NotificationObservers> observers_ = std::make_shared<NotificationObservers>();
};

}  // namespace wrenfold::sim

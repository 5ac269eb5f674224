#pragma once

#include <memory>
#include <optional>

#include "platform/sim/notification_center.h"
#include "platform/sim/simulated_mac.h"
#include "platform/user_interface.h"

namespace wrenfold::sim {

// Alerts answered by the user the world describes, and the Mac's one screen.
class SimUserInterface final : public UserInterface {
 public:
  explicit SimUserInterface(std::shared_ptr<SimulatedMac> mac);

  // Logged as an "alert" event with the message and informative text. The user gives the
  // front queued answer, else presses the first button; a checkbox they do not touch keeps its
  // state, and without a checkbox there is none to tick.
  AlertResponse runModalAlert(const AlertRequest& request) override;
  // The whole screen; the visible frame is what lies below the menu bar.
  std::optional<Screen> mainScreen() override;
  // Heard when changeMainScreen changes the Mac's screen.
  void observeScreenChanges(std::function<void()> handler) override;
  // Heard when noteUserClick reports a click of the user's, at the pointer's place.
  void observeClicksElsewhere(std::function<void(Point)> handler) override;

 private:
  NotificationObservers& observers();

  std::shared_ptr<SimulatedMac> mac_;
  std::shared_ptr<NotificationObservers> observers_;
};

}  // namespace wrenfold::sim

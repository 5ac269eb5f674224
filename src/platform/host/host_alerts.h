#pragma once

#include <memory>
#include <optional>

#include "platform/user_interface.h"

namespace wrenfold::host {

// Modal alerts as Qt message boxes on this machine's display, while the screen comes from
// `screens`: the program arranges the simulated Mac's menu bar, not this machine's.
class HostAlerts final : public UserInterface {
 public:
  explicit HostAlerts(std::shared_ptr<UserInterface> screens);

  // Runs on the Qt application's thread, which a call from any other thread waits for. The
  // buttons answer 1000, 1001, … in the order given ("OK" alone when none is given); Escape
  // presses the one titled "Cancel", if any. A box closed without a button, or one that cannot
  // be shown, answers kAlertNoButtonReturn. Texts are shown as plain text.
  AlertResponse runModalAlert(const AlertRequest& request) override;
  std::optional<Screen> mainScreen() override;
  void observeScreenChanges(std::function<void()> handler) override {
    screens_->observeScreenChanges(std::move(handler));
  }
  void observeClicksElsewhere(std::function<void(Point)> handler) override {
    screens_->observeClicksElsewhere(std::move(handler));
  }

 private:
  std::shared_ptr<UserInterface> screens_;
};

// The answer no button gives, as an aborted modal session answers.
inline constexpr int kAlertNoButtonReturn = -1001;

}  // namespace wrenfold::host

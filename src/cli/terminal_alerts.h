#pragma once

#include <iosfwd>
#include <memory>

#include "platform/user_interface.h"

namespace wrenfold {

// How the command line answers the program's confirmation alerts.
struct AlertAnswering {
  bool confirmWithoutAsking = false;  // --yes
  bool untickCheckbox = false;        // --keep-support-files
  std::istream* terminal = nullptr;   // where to ask; none when standard input is no terminal
};

// Modal alerts on the command line: the alert's texts are printed, then the first button is
// pressed when the user said so beforehand or answers yes on the terminal; otherwise the alert
// is cancelled and nothing it guards happens. The screen is the simulated Mac's.
class TerminalAlerts final : public UserInterface {
 public:
  TerminalAlerts(std::shared_ptr<UserInterface> screens, std::ostream& out,
                 AlertAnswering answering);

  AlertResponse runModalAlert(const AlertRequest& request) override;
  std::optional<Screen> mainScreen() override;
  void observeScreenChanges(std::function<void()> handler) override {
    screens_->observeScreenChanges(std::move(handler));
  }
  void observeClicksElsewhere(std::function<void(Point)> handler) override {
    screens_->observeClicksElsewhere(std::move(handler));
  }

 private:
  bool confirmed(const AlertRequest& request);

  std::shared_ptr<UserInterface> screens_;
  std::ostream& out_;
  AlertAnswering answering_;
};

}  // namespace wrenfold

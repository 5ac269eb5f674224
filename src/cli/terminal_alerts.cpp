#include "cli/terminal_alerts.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>

namespace wrenfold {
namespace {

// The button that backs out: the one titled "Cancel", else the last.
int cancelAnswer(const AlertRequest& request) {
  const auto cancel = std::ranges::find(request.buttonTitles, std::string("Cancel"));
  const auto index = cancel != request.buttonTitles.end()
                         ? cancel - request.buttonTitles.begin()
                         : static_cast<std::ptrdiff_t>(request.buttonTitles.size()) - 1;
  return kAlertFirstButtonReturn + static_cast<int>(std::max<std::ptrdiff_t>(index, 0));
}

}  // namespace

TerminalAlerts::TerminalAlerts(std::shared_ptr<UserInterface> screens, std::ostream& out,
                               AlertAnswering answering)
    : screens_(std::move(screens)), out_(out), answering_(answering) {}

AlertResponse TerminalAlerts::runModalAlert(const AlertRequest& request) {
  out_ << request.messageText << "\n\n" << request.informativeText << '\n';
  const bool ticked = request.suppressionChecked && !answering_.untickCheckbox;
  if (request.suppressionTitle) {
    out_ << (ticked ? "[x] " : "[ ] ") << *request.suppressionTitle << '\n';
  }
  if (!confirmed(request)) return {cancelAnswer(request), ticked};
  return {kAlertFirstButtonReturn, ticked};
}

bool TerminalAlerts::confirmed(const AlertRequest& request) {
  if (answering_.confirmWithoutAsking) return true;
  if (answering_.terminal == nullptr) return false;
  const std::string first = request.buttonTitles.empty() ? "OK" : request.buttonTitles.front();
  out_ << first << "? [y/N] " << std::flush;
  std::string answer;
  std::getline(*answering_.terminal, answer);
  return answer == "y" || answer == "Y" || answer == "yes";
}

std::optional<Screen> TerminalAlerts::mainScreen() { return screens_->mainScreen(); }

}  // namespace wrenfold

#include "platform/sim/sim_user_interface.h"

#include <utility>

#include "platform/sim/window_server/screen_change.h"
#include "platform/sim/window_server/user_clicks.h"
#include "platform/sim/world_events.h"

namespace wrenfold::sim {
namespace {

AlertResponse answer(World& world, const AlertRequest& request) {
  AlertResponse response{kAlertFirstButtonReturn, request.suppressionChecked};
  if (!world.alertAnswers.empty()) {
    const AlertAnswer given = world.alertAnswers.front();
    world.alertAnswers.erase(world.alertAnswers.begin());
    response.button = given.button;
    response.suppressionChecked = given.suppressionChecked.value_or(request.suppressionChecked);
  }
  response.suppressionChecked = request.suppressionTitle && response.suppressionChecked;
  return response;
}

}  // namespace

SimUserInterface::SimUserInterface(std::shared_ptr<SimulatedMac> mac) : mac_(std::move(mac)) {}

NotificationObservers& SimUserInterface::observers() {
  if (!observers_) {
    observers_ = std::make_shared<NotificationObservers>();
    mac_->notificationCenter().attach(observers_);
  }
  return *observers_;
}

void SimUserInterface::observeScreenChanges(std::function<void()> handler) {
  observers().add(kScreenParametersChanged, std::move(handler));
}

void SimUserInterface::observeClicksElsewhere(std::function<void(Point)> handler) {
  // Held weakly: the handler lives in the Mac's notification centre, which the Mac owns.
  observers().add(kUserLeftMouseDown,
                  [weakMac = std::weak_ptr<SimulatedMac>(mac_), handler = std::move(handler)] {
                    if (auto mac = weakMac.lock()) {
                      handler(mac->withWorld([](const World& world) { return world.cursor; }));
                    }
                  });
}

AlertResponse SimUserInterface::runModalAlert(const AlertRequest& request) {
  const double now = mac_->time().clock->now().count();
  return mac_->withWorld([&](World& world) {
    logEvent(world, now, "alert", {request.messageText, request.informativeText});
    return answer(world, request);
  });
}

std::optional<Screen> SimUserInterface::mainScreen() {
  return mac_->withWorld([](const World& world) {
    const ScreenState& screen = world.screen;
    Screen main{Rect{0, 0, screen.width, screen.height},
                Rect{0, screen.menuBarHeight, screen.width, screen.height - screen.menuBarHeight}};
    if (screen.notch) {
      main.auxiliaryTopRightArea =
          Rect{screen.notch->toX, 0, screen.width - screen.notch->toX, screen.menuBarHeight};
    }
    return main;
  });
}

}  // namespace wrenfold::sim

#include "studio_session.h"

#include <QApplication>
#include <stdexcept>
#include <string>
#include <vector>

#include "update/update_settings.h"

namespace wrenfold {
namespace {

// A queued task can post events and an event can queue a task; a few rounds let both run out.
constexpr int kSettleRounds = 3;

}  // namespace

void ensureOffscreenApplication() {
  if (qApp) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "wrenfold_bench";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

StudioSession::StudioSession() {
  // The simulated release: the studio's update checker makes no request and sets no timer.
  delegate_ = std::make_unique<WrenfoldAppDelegate>(
      laptop_.platform(), std::vector<std::string>{"wrenfold", "--open-window"},
      UpdateSettings{.simulateOutOfDate = true}, WrenfoldAppDelegate::Hooks{});
  if (!delegate_->applicationDidFinishLaunching()) {
    throw std::runtime_error("another copy of the program took over");
  }
  // The launch finishes after the studio's first frame.
  while (!delegate_->store()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  settle();
}

StudioSession::~StudioSession() {
  delegate_.reset();
  laptop_.time().runUntilIdle();
}

void StudioSession::settle() {
  for (int round = 0; round < kSettleRounds; ++round) {
    runEventLoopOnce();
    laptop_.time().runUntilIdle();
    runEventLoopOnce();
  }
}

void runEventLoopOnce() {
  QCoreApplication::processEvents();
  // What the widgets delete later goes when control is back in a running event loop, which
  // processEvents alone is not.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace wrenfold

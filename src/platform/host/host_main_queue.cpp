#include "platform/host/host_main_queue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

namespace wrenfold::host {
namespace {

// Rounded up, so that work never runs early, and kept within what a Qt timer can count.
int timerMilliseconds(Seconds delay) {
  constexpr double kLongest = std::numeric_limits<int>::max();
  const double milliseconds = std::chrono::duration<double, std::milli>(delay).count();
  return static_cast<int>(std::clamp(std::ceil(milliseconds), 0.0, kLongest));
}

}  // namespace

HostMainQueue::~HostMainQueue() { open_->store(false); }

void HostMainQueue::post(std::function<void()> work) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return;
  QMetaObject::invokeMethod(
      application,
      [open = open_, work = std::move(work)] {
        if (open->load()) work();
      },
      Qt::QueuedConnection);
}

void HostMainQueue::after(Seconds delay, std::function<void()> work) {
  const int interval = timerMilliseconds(delay);
  // Work due now keeps its place in the queue: through a timer it would wait behind everything
  // posted in the meantime, such as the first frames of a window being shown.
  if (interval == 0) return post(std::move(work));
  // A Qt timer belongs to the thread that starts it, so it is started from the main thread.
  post([open = open_, interval, work = std::move(work)]() mutable {
    QTimer::singleShot(interval, Qt::PreciseTimer, QCoreApplication::instance(),
                       [open = std::move(open), work = std::move(work)] {
                         if (open->load()) work();
                       });
  });
}

}  // namespace wrenfold::host

#include "desktop/world_change_watch.h"

#include <QMetaObject>

namespace wrenfold {

WorldChangeWatch::WorldChangeWatch(std::shared_ptr<sim::SimulatedMac> mac, QObject* context,
                                   std::function<void()> onChange)
    : mac_(std::move(mac)) {
  auto pending = std::make_shared<std::atomic<bool>>(false);
  auto run = std::make_shared<std::function<void()>>(std::move(onChange));
  observerId_ = mac_->observeChanges([context, pending, run] {
    if (pending->exchange(true)) return;
    // Dropped by Qt when the context is gone before it runs.
    QMetaObject::invokeMethod(
        context,
        [pending, run] {
          pending->store(false);
          (*run)();
        },
        Qt::QueuedConnection);
  });
}

WorldChangeWatch::~WorldChangeWatch() { mac_->stopObservingChanges(observerId_); }

}  // namespace wrenfold

#include "platform/host/host_background.h"

#include <QThreadPool>
#include <utility>

namespace wrenfold::host {
namespace {

constexpr int kMostThreads = 64;

}  // namespace

HostBackground::HostBackground() : pool_(new QThreadPool) {
  pool_->setMaxThreadCount(kMostThreads);
}

HostBackground::~HostBackground() = default;

void HostBackground::run(std::function<void()> work) { pool_->start(std::move(work)); }

}  // namespace wrenfold::host

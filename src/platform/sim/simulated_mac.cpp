#include "platform/sim/simulated_mac.h"

#include <stdexcept>

namespace wrenfold::sim {
namespace {

TimeServices complete(TimeServices time) {
  if (!time.mainQueue || !time.background || !time.clock) {
    throw std::invalid_argument("the simulated Mac needs a main queue, background and clock");
  }
  return time;
}

}  // namespace

SimulatedMac::SimulatedMac(std::filesystem::path root, World world, TimeServices time)
    : world_(std::move(world)),
      time_(complete(std::move(time))),
      files_(std::move(root), world_.userName, [this](const std::string& from, const std::string& to) {
        record("trash", {from, to});
      }) {}

void SimulatedMac::record(std::string kind, std::vector<std::string> detail) {
  const double now = time_.clock->now().count();
  std::lock_guard lock(mutex_);
  world_.events.push_back(SimEvent{now, std::move(kind), std::move(detail)});
}

}  // namespace wrenfold::sim

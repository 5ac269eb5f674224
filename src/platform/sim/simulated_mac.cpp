#include "platform/sim/simulated_mac.h"

#include <algorithm>
#include <stdexcept>

#include "platform/sim/world_events.h"

namespace wrenfold::sim {
namespace {

bool isSameOrInside(const std::filesystem::path& path, const std::filesystem::path& place) {
  return std::mismatch(place.begin(), place.end(), path.begin(), path.end()).first == place.end();
}

TimeServices complete(TimeServices time) {
  if (!time.mainQueue || !time.background || !time.clock) {
    throw std::invalid_argument("the simulated Mac needs a main queue, background and clock");
  }
  return time;
}

}  // namespace

namespace {

// A Mac on which no process of this machine runs an instance: tests and tools that never start
// the program for real.
class NoHostProcesses final : public HostProcesses {
 public:
  std::optional<HostInstance> current() const override { return std::nullopt; }
  std::optional<HostInstance> instanceOf(std::int32_t) const override { return std::nullopt; }
  bool isRunning(const HostInstance&) const override { return false; }
  void end(const HostInstance&) override {}
};

}  // namespace

SimulatedMac::SimulatedMac(std::filesystem::path root, World world, TimeServices time)
    : world_(std::move(world)),
      time_(complete(std::move(time))),
      files_(
          std::move(root), world_.userName,
          [this](const std::string& from, const std::string& to) {
            record("trash", {from, to});
          },
          [this](const std::string& path, const std::filesystem::path& hostPath) {
            return mayTrash(path, hostPath);
          },
          [this] { return withWorld([](const World& now) { return !now.diskWritesFail; }); }),
      hostProcesses_(std::make_shared<NoHostProcesses>()) {}

bool SimulatedMac::mayTrash(const std::string& path, const std::filesystem::path& hostPath) {
  const auto protectedPaths = withWorld([](const World& world) { return world.protectedPaths; });
  const bool refused = std::ranges::any_of(protectedPaths, [&](const std::string& place) {
    const auto hostPlace = files_.root().toHost(place);
    return hostPlace && isSameOrInside(hostPath, *hostPlace);
  });
  if (refused) {
    record("trash-refused", {path});
    return false;
  }
  return !worldKeeper_ || worldKeeper_(withWorld([](const World& world) { return world; }));
}

void SimulatedMac::keepWorldBeforeTrashing(WorldKeeper keeper) { worldKeeper_ = std::move(keeper); }

void SimulatedMac::record(std::string kind, std::vector<std::string> detail) {
  const double now = time_.clock->now().count();
  withWorld([&](World& world) { logEvent(world, now, std::move(kind), std::move(detail)); });
}

std::uint64_t SimulatedMac::observeChanges(ChangeObserver observer) {
  std::lock_guard lock(observersMutex_);
  const std::uint64_t id = nextObserverId_++;
  changeObservers_.emplace(id, std::move(observer));
  return id;
}

void SimulatedMac::stopObservingChanges(std::uint64_t id) {
  std::lock_guard lock(observersMutex_);
  changeObservers_.erase(id);
}

// Observers run under their own lock, so that one being removed is never running.
void SimulatedMac::notifyChanged() {
  std::lock_guard lock(observersMutex_);
  for (const auto& [id, observer] : changeObservers_) observer();
}

}  // namespace wrenfold::sim

#include "app/cli_session.h"

#include "platform/sim/simulated_mac.h"
#include "platform/sim/simulated_platform.h"
#include "platform/sim/virtual_time.h"

namespace wrenfold {

// Commands run to completion without a display, so delayed work runs in virtual time.
struct CliSession::Simulation {
  std::shared_ptr<sim::VirtualTime> time = std::make_shared<sim::VirtualTime>();
  std::shared_ptr<sim::SimulatedMac> mac;
};

CliSession::CliSession(CliContext& context, CommandLine line)
    : context_(context), line_(std::move(line)) {}

CliSession::~CliSession() = default;

WrenfoldStore& CliSession::store() {
  if (!store_) {
    simulation_ = std::make_unique<Simulation>();
    simulation_->mac = std::make_shared<sim::SimulatedMac>(
        context_.dataDirectory, sim::World{}, sim::virtualTimeServices(simulation_->time));
    store_ = WrenfoldStore::create(sim::makeSimulatedPlatform(simulation_->mac));
  }
  return *store_;
}

}  // namespace wrenfold

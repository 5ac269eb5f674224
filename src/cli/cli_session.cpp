#include "cli/cli_session.h"

#include <algorithm>

#include "cli/terminal_alerts.h"
#include "cli/unapplied_moves_file.h"
#include "platform/host/this_machine_processes.h"
#include "platform/sim/processes/program_instances.h"
#include "platform/sim/scenario/world_state_file.h"
#include "platform/sim/simulated_platform.h"
#include "platform/sim/virtual_time.h"
#include "platform/sim/window_server/menu_bar_layout.h"

namespace wrenfold {
namespace {

// Commands run without a display, one after the other, so each starts its virtual clock where
// the Mac's event log stopped: time never runs backwards from one command to the next.
Seconds clockStart(const sim::World& world) {
  const double lastEvent = world.events.empty() ? 0 : world.events.back().time;
  return Seconds(std::max(sim::kDefaultEpoch.count(), lastEvent));
}

}  // namespace

struct CliSession::Simulation {
  std::shared_ptr<sim::VirtualTime> time;
  std::shared_ptr<sim::SimulatedMac> mac;
};

CliSession::CliSession(CliContext& context, CommandLine line)
    : context_(context), line_(std::move(line)) {}

CliSession::~CliSession() = default;

sim::SimulatedMac& CliSession::mac() {
  if (!simulation_) {
    sim::WorldOpening opening = sim::openPersistedWorld(context_.dataDirectory);
    if (!opening.world) {
      throw CliFailure(opening.error + "\n(wrenfold world reset starts the simulated Mac afresh)");
    }
    start(std::move(*opening.world));
  }
  return *simulation_->mac;
}

WrenfoldStore& CliSession::store() { return *sharedStore(); }

std::shared_ptr<WrenfoldStore> CliSession::sharedStore(ScanPictures pictures) {
  if (!program_.store) {
    const HostProcesses& processes = mac().hostProcesses();
    if (auto running = mac().withWorld([&processes](const sim::World& world) {
          return sim::runningApplicationInstance(world, processes);
        })) {
      throw CliFailure("Wrenfold is running on this data directory (process " +
                       std::to_string(running->pid) +
                       "); quit it first, or give the command line another WRENFOLD_DATA_DIR");
    }
    mac().withWorld([](sim::World& world) {
      // The instance the previous command left running hands over to this one, as an older
      // instance does to a trusted newer one: its items leave the menu bar.
      sim::removeStatusItemsOf(world, world.programPid);
    });
    program_ = launchProgram(
        platform(), [](MouseButton) {}, pictures);
    for (const std::string& notice : program_.store->fileNotices()) {
      err() << "wrenfold: " << notice << '\n';
    }
    UnappliedMoves moves = readUnappliedMoves(context_.dataDirectory);
    if (!moves.notice.empty()) err() << "wrenfold: " << moves.notice << '\n';
    unappliedMovesKept_ = moves.keys;
    program_.store->carryOverUnappliedMoves(std::move(moves.keys));
    settle();
  }
  return program_.store;
}

const Platform& CliSession::platform() {
  if (!platform_.mainQueue) {
    platform_ = sim::makeSimulatedPlatform(sharedMac());
    platform_.userInterface = std::make_shared<TerminalAlerts>(
        platform_.userInterface, context_.out,
        AlertAnswering{line_.has("--yes"), line_.has("--keep-support-files"), context_.terminal});
  }
  return platform_;
}

std::shared_ptr<sim::SimulatedMac> CliSession::sharedMac() {
  mac();
  return simulation_->mac;
}

void CliSession::settle() {
  if (simulation_) simulation_->time->runUntilIdle();
}

std::optional<std::string> CliSession::resetWorld(std::string_view scenarioText,
                                                  std::string_view sourceName) {
  sim::WorldOpening opening =
      sim::resetPersistedWorld(context_.dataDirectory, scenarioText, sourceName);
  if (!opening.world) {
    return opening.error;
  }
  program_ = {};
  platform_ = {};
  start(std::move(*opening.world));
  if (!writeUnappliedMoves(context_.dataDirectory, {})) {
    return "cannot forget the unapplied moves in " + context_.dataDirectory;
  }
  unappliedMovesKept_.clear();
  return std::nullopt;
}

void CliSession::saveWorld() {
  if (!simulation_) {
    return;
  }
  settle();
  if (!sim::savePersistedWorld(context_.dataDirectory, *simulation_->mac)) {
    throw CliFailure("cannot save the simulated Mac in " + context_.dataDirectory);
  }
  if (!program_.store || program_.store->modifiedItemIds() == unappliedMovesKept_) return;
  if (!writeUnappliedMoves(context_.dataDirectory, program_.store->modifiedItemIds())) {
    throw CliFailure("cannot keep the unapplied moves in " + context_.dataDirectory);
  }
  unappliedMovesKept_ = program_.store->modifiedItemIds();
}

void CliSession::start(sim::World world) {
  auto simulation = std::make_unique<Simulation>();
  simulation->time = std::make_shared<sim::VirtualTime>(clockStart(world));
  simulation->mac = std::make_shared<sim::SimulatedMac>(context_.dataDirectory, std::move(world),
                                                        sim::virtualTimeServices(simulation->time));
  simulation->mac->useHostProcesses(std::make_shared<ThisMachineProcesses>());
  simulation->mac->keepWorldBeforeTrashing(
      [directory = context_.dataDirectory](const sim::World& kept) {
        return sim::savePersistedWorld(directory, kept);
      });
  simulation_ = std::move(simulation);
}

}  // namespace wrenfold

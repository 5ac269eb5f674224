#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>

#include "cli/cli.h"
#include "cli/command_line.h"
#include "platform/sim/simulated_mac.h"
#include "shell/core/program_launch.h"
#include "store/wrenfold_store.h"

namespace wrenfold {

// A command that cannot go on: the persisted Mac cannot be read or saved. The command line
// prints the message and exits with kExitFailure.
class CliFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One command's view of the persisted simulated Mac and the store on top of it. The Mac is
// opened on first use, so commands that need no Mac never touch the files; each command
// continues from the world the previous one saved.
class CliSession {
 public:
  CliSession(CliContext& context, CommandLine line);
  ~CliSession();

  const CommandLine& line() const { return line_; }
  bool wantsJson() const { return line_.has("--json"); }
  bool hasTerminal() const { return context_.terminal != nullptr; }
  std::ostream& out() { return context_.out; }
  std::ostream& err() { return context_.err; }

  // The Mac kept in the data directory; the default scenario starts it on first use. Throws
  // CliFailure when its saved state cannot be read.
  sim::SimulatedMac& mac();
  // The program running on that Mac, launched as the application launches it and settled:
  // its start-up scans have run. A command prints text, so its scans take no pictures, unless it
  // asks for them to draw the windows.
  WrenfoldStore& store();
  std::shared_ptr<WrenfoldStore> sharedStore(ScanPictures pictures = ScanPictures::skipped);
  // The services the program runs on, with alerts answered on the command line (--yes,
  // --keep-support-files, or a question on the terminal), and the Mac behind them.
  const Platform& platform();
  std::shared_ptr<sim::SimulatedMac> sharedMac();
  // Runs the work the command left scheduled (delayed rescans, an apply's steps) to its end.
  void settle();

  // Starts the Mac afresh from a scenario. A scenario that does not load is refused with the
  // loader's message, and the Mac stays as it was.
  std::optional<std::string> resetWorld(std::string_view scenarioText, std::string_view sourceName);

  // Saves the world for the next command, if this one opened the Mac. Throws CliFailure when it
  // cannot be written.
  void saveWorld();

 private:
  struct Simulation;

  void start(sim::World world);

  CliContext& context_;
  CommandLine line_;
  std::unique_ptr<Simulation> simulation_;
  Platform platform_;
  LaunchedProgram program_;
  // The unapplied moves as the file held them, or as this session last wrote them: a command
  // that changes none writes nothing.
  std::unordered_set<std::string> unappliedMovesKept_;
};

}  // namespace wrenfold

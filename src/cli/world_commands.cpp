#include "cli/world_commands.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "cli/cli_session.h"
#include "cli/world_report.h"
#include "platform/sim/scenario/default_scenario.h"

namespace wrenfold {
namespace {

constexpr std::size_t kEventsShown = 12;

sim::World currentWorld(CliSession& session) {
  return session.mac().withWorld([](const sim::World& world) { return world; });
}

int showWorld(CliSession& session) {
  const sim::World world = currentWorld(session);
  if (session.wantsJson()) {
    session.out() << worldToJson(world).dump(2) << '\n';
  } else {
    printWorld(session.out(), world, kEventsShown);
  }
  return 0;
}

// The scenario file as given on this machine's command line, relative to where it runs.
std::optional<std::string> readScenarioFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int runWorldCommand(CliSession& session) { return showWorld(session); }

int runWorldResetCommand(CliSession& session) {
  const std::optional<std::string> path = session.line().option("--scenario");
  std::optional<std::string> text = std::string(sim::defaultScenarioText());
  if (path) {
    text = readScenarioFile(*path);
  }
  if (!text) {
    session.err() << "wrenfold: cannot read the scenario file " << *path << '\n';
    return kExitFailure;
  }
  if (const auto refusal = session.resetWorld(*text, path.value_or(sim::kDefaultScenarioName))) {
    session.err() << "wrenfold: " << *refusal << '\n';
    return kExitFailure;
  }
  if (!session.wantsJson()) {
    session.out() << "Started the simulated Mac afresh from "
                  << path.value_or(sim::kDefaultScenarioName) << ".\n";
  }
  return showWorld(session);
}

}  // namespace wrenfold

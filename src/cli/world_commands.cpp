#include "cli/world_commands.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "cli/cli.h"
#include "cli/cli_session.h"
#include "cli/status_report.h"
#include "cli/world_report.h"
#include "model/display_preset.h"
#include "platform/sim/scenario/default_scenario.h"
#include "platform/sim/window_server/screen_change.h"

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

// "WIDTHxHEIGHT" in whole points, each within what a display can be; the notch is left to the
// options.
std::optional<DisplayKind> parseScreenSize(const std::string& text) {
  int width = 0;
  int height = 0;
  const char* end = text.data() + text.size();
  auto [afterWidth, widthError] = std::from_chars(text.data(), end, width);
  if (widthError != std::errc() || afterWidth == end || *afterWidth != 'x') return std::nullopt;
  auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, height);
  if (heightError != std::errc() || afterHeight != end) return std::nullopt;
  if (width < sim::kSmallestScreenPoints || height < sim::kSmallestScreenPoints ||
      width > sim::kLargestScreenPoints || height > sim::kLargestScreenPoints) {
    return std::nullopt;
  }
  return DisplayKind{width, height, false};
}

}  // namespace

int runWorldScreenCommand(CliSession& session) {
  const std::string& given = session.line().positional.front();
  const std::optional<DisplayKind> size = parseScreenSize(given);
  if (!size) {
    session.err() << "wrenfold: a screen is WIDTHxHEIGHT in points, each from "
                  << sim::kSmallestScreenPoints << " to " << sim::kLargestScreenPoints << ", not '"
                  << given << "'\n";
    return kExitUsage;
  }
  if (session.line().has("--notch") && session.line().has("--no-notch")) {
    session.err() << "wrenfold: a screen has a notch or has none, not both\n";
    return kExitUsage;
  }
  // Every screen allowed is wide enough for the laptop's notch.
  const bool notch = session.line().has("--notch");
  return printReport(session, runStoreOperation(session, [&](WrenfoldStore&) {
                       sim::changeMainScreen(session.mac(), size->width, size->height, notch);
                     }));
}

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

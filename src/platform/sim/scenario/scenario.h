#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/files/sim_file_system.h"
#include "platform/sim/world.h"

namespace wrenfold::sim {

// The version of the scenario format this build reads and writes.
inline constexpr int kScenarioFormat = 1;

// A directory or file of the Mac's tree as a scenario lays it down.
struct ScenarioFile {
  std::string path;                  // absolute and normalised
  std::optional<std::string> bytes;  // absent for a directory
  friend bool operator==(const ScenarioFile&, const ScenarioFile&) = default;
};

// A whole simulated Mac: its world and the files it starts with.
struct Scenario {
  World world;
  std::vector<ScenarioFile> files;
};

// A loaded scenario, or the one reason it was refused: "<source>: <place>: <problem>", the place
// being the JSON pointer of the offending value or the line and column of a syntax error.
struct ScenarioLoad {
  std::optional<Scenario> scenario;
  std::string error;
};

// All or nothing: any problem refuses the whole scenario. Processes and windows the scenario
// leaves unnumbered get the next free numbers; the status items are then laid out, so their
// geometry is always the layout's.
[[nodiscard]] ScenarioLoad loadScenario(std::string_view text, std::string_view sourceName);

// The world as it is now, in the scenario format, down to its pids, window numbers and event
// log: it loads back equal. Files are not part of it; they are on the Mac's disk already.
std::string saveWorld(const World& world);

// Lays the files down in the order given, each directory with its parents, each file replaced
// whole. The first path that could not be written, if any.
std::optional<std::string> writeScenarioFiles(const std::vector<ScenarioFile>& files,
                                              SimFileSystem& fileSystem);

}  // namespace wrenfold::sim

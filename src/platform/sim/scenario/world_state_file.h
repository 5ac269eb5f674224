#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sim/world.h"

namespace wrenfold::sim {

class SimulatedMac;

// Between runs the simulated Mac keeps its world in this file at the root of its own file tree,
// in the scenario format.
inline constexpr char kWorldStateFileName[] = ".world.json";

// A world ready to run, or why there is none.
struct WorldOpening {
  std::optional<World> world;
  std::string error;
};

// The world saved in `root`. On first use (no state file yet) the default scenario starts the
// Mac: its files are laid down in `root` and its world saved there.
[[nodiscard]] WorldOpening openPersistedWorld(const std::filesystem::path& root);

// Starts the Mac in `root` afresh from a scenario: its files are laid down again and its world
// replaces the saved one. Files the scenario does not name (this program's own, the Trash) stay.
// A scenario that does not load changes nothing and is refused with the loader's message.
[[nodiscard]] WorldOpening resetPersistedWorld(const std::filesystem::path& root,
                                               std::string_view scenarioText,
                                               std::string_view sourceName);

// Replaces the state file whole, so that a run cut short leaves the previous world readable.
[[nodiscard]] bool savePersistedWorld(const std::filesystem::path& root, const World& world);
// The same for the Mac's world as it is now: encoded while the Mac holds it, which costs its
// users less than copying the whole world out, and written once it is released.
[[nodiscard]] bool savePersistedWorld(const std::filesystem::path& root, SimulatedMac& mac);

}  // namespace wrenfold::sim

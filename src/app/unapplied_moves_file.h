#pragma once

#include <filesystem>
#include <string>
#include <unordered_set>

namespace wrenfold {

// Each command runs the program anew, yet to the user the command line is one running program:
// moves made by one command wait for the apply of a later one. The keys of the moved items are
// kept here between commands, in the data directory beside the simulated Mac.
inline constexpr char kUnappliedMovesFileName[] = ".unapplied-moves.json";

// The moved keys the previous command left; none when there is no file or it cannot be read,
// as after a restart of the program.
std::unordered_set<std::string> readUnappliedMoves(const std::filesystem::path& dataDirectory);

// Keeps the keys for the next command; an empty set removes the file. False when it cannot.
[[nodiscard]] bool writeUnappliedMoves(const std::filesystem::path& dataDirectory,
                                       const std::unordered_set<std::string>& movedKeys);

}  // namespace wrenfold

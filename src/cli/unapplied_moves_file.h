#pragma once

#include <filesystem>
#include <string>
#include <unordered_set>

namespace wrenfold {

// Each command runs the program anew, yet to the user the command line is one running program:
// moves made by one command wait for the apply of a later one. The keys of the moved items are
// kept here between commands, in the data directory beside the simulated Mac.
inline constexpr char kUnappliedMovesFileName[] = ".unapplied-moves.json";

struct UnappliedMoves {
  std::unordered_set<std::string> keys;
  // Set when the file was there but could not be read: where it was moved aside, or that it
  // could not be.
  std::string notice;
};

// The moved keys the previous command left; none when there is no file. A file that is not a
// regular file, is larger than any list of keys, cannot be read or does not decode is moved
// aside whole, never read further or overwritten.
UnappliedMoves readUnappliedMoves(const std::filesystem::path& dataDirectory);

// Keeps the keys for the next command; an empty set removes the file. False when it cannot.
[[nodiscard]] bool writeUnappliedMoves(const std::filesystem::path& dataDirectory,
                                       const std::unordered_set<std::string>& movedKeys);

}  // namespace wrenfold

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace wrenfold::sim {

// Moves a file or directory (a symbolic link itself, not its target) into `trash` under its own
// name or, when that is taken, the first free one the Finder would give a copy: "Name 2.ext",
// "Name 3.ext"… ("Kempt.app" becomes "Kempt 2.app"). Never replaces anything in the Trash. The
// name it took, or absent when the move failed.
std::optional<std::string> moveIntoTrash(const std::filesystem::path& item,
                                         const std::filesystem::path& trash);

}  // namespace wrenfold::sim

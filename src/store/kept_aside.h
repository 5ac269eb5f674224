#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace wrenfold {

// Where a file the program could not read whole is kept: beside it, as
// "<name>.unreadable-<yyyyMMdd-HHmmss>" (numbered when that is taken), so that nothing the program
// writes later replaces it.

// Moves the file there; the new path, or absent when it could not be moved.
std::optional<std::string> moveUnreadableFileAside(const Platform& platform,
                                                   const std::string& path);

// Writes a copy of what the file held there, for a file that was read but not all of it could be
// decoded; the copy's path, or absent when it could not be written.
std::optional<std::string> copyFileAside(const Platform& platform, const std::string& path,
                                         const std::string& text);

}  // namespace wrenfold

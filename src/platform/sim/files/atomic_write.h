#pragma once

#include <filesystem>
#include <string_view>

namespace wrenfold::sim {

// Replaces the file at `target` whole: the bytes go to a temporary file in the same directory,
// reach the disk, and the temporary is renamed over the target, so a reader sees the old content
// or the new, never a truncated or mixed file. On failure the target is untouched and the
// temporary removed.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace wrenfold::sim

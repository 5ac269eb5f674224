#include "platform/sim/files/trash_move.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>

namespace wrenfold::sim {
namespace {

std::string candidateName(const std::string& name, int attempt) {
  if (attempt <= 1) {
    return name;
  }
  // A leading dot starts a hidden name, not an extension.
  const std::size_t dot = name.rfind('.');
  const std::size_t split = (dot == std::string::npos || dot == 0) ? name.size() : dot;
  return name.substr(0, split) + " " + std::to_string(attempt) + name.substr(split);
}

}  // namespace

std::optional<std::string> moveIntoTrash(const std::filesystem::path& item,
                                         const std::filesystem::path& trash) {
  const std::string name = item.filename().string();
  for (int attempt = 1;; ++attempt) {
    const std::string candidate = candidateName(name, attempt);
    // RENAME_NOREPLACE makes "is the name free" and "take it" one step, so a racing writer can
    // never be overwritten.
    if (::renameat2(AT_FDCWD, item.c_str(), AT_FDCWD, (trash / candidate).c_str(),
                    RENAME_NOREPLACE) == 0) {
      return candidate;
    }
    if (errno != EEXIST) {
      return std::nullopt;
    }
  }
}

}  // namespace wrenfold::sim

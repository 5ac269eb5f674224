#include "platform/sim/files/atomic_write.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace wrenfold::sim {
namespace {

// What a new file gets on a Mac under the usual umask of 022.
constexpr mode_t kNewFileMode = 0644;

bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The temporaries of one target share a prefix that names it, cut short so that a name near the
// length limit still leaves room for the random suffix.
std::string temporaryPrefix(const std::filesystem::path& target) {
  constexpr std::size_t kLongestNamePart = 64;
  return ".saving-" + target.filename().string().substr(0, kLongestNamePart) + "-";
}

// Temporaries a save of the same file left when its process was killed: the data directory's
// lock lets one process at a time save, so none of them is still being written.
void removeLeftovers(const std::filesystem::path& target, const std::string& prefix) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == prefix.size() + 6 && name.starts_with(prefix)) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  const std::string prefix = temporaryPrefix(target);
  removeLeftovers(target, prefix);
  std::string temporary = (target.parent_path() / (prefix + "XXXXXX")).string();
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) {
    return false;
  }
  bool written = writeAll(descriptor, bytes) && ::fchmod(descriptor, kNewFileMode) == 0 &&
                 ::fsync(descriptor) == 0;
  written = ::close(descriptor) == 0 && written;
  if (written && std::rename(temporary.c_str(), target.c_str()) == 0) {
    return true;
  }
  ::unlink(temporary.c_str());
  return false;
}

}  // namespace wrenfold::sim

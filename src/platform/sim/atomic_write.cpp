#include "platform/sim/atomic_write.h"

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

}  // namespace

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  // A short fixed prefix rather than the target's own name: a name near the length limit would
  // otherwise leave no room for the random suffix.
  std::string temporary = (target.parent_path() / ".saving-XXXXXX").string();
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

#include "shell/core/data_directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

namespace wrenfold {
namespace {

constexpr char kLockFileName[] = ".lock";
constexpr auto kPollInterval = std::chrono::milliseconds(50);

bool lockNow(int fd, int operation) { return ::flock(fd, operation | LOCK_NB) == 0; }

}  // namespace

std::variant<DataDirectoryLock, std::string> DataDirectoryLock::take(
    const std::filesystem::path& directory, Holder holder, std::chrono::milliseconds patience) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  const std::filesystem::path file = directory / kLockFileName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return "cannot open " + file.string() + ": " + std::strerror(errno);
  DataDirectoryLock lock(fd);
  const int operation = holder == Holder::command ? LOCK_EX : LOCK_SH;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!lockNow(fd, operation)) {
    // Copies of the application share the lock: when a shared hold is free, only they stand in
    // the way, and they run until the user quits them.
    if (holder == Holder::command && lockNow(fd, LOCK_SH)) {
      return "Wrenfold is running on " + directory.string() +
             "; quit it first, or give the command line another WRENFOLD_DATA_DIR";
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return "another wrenfold command is still working on " + directory.string() + " after " +
             std::to_string(patience.count() / 1000) + " s; try again when it has finished";
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  return lock;
}

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

DataDirectoryLock::~DataDirectoryLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace wrenfold

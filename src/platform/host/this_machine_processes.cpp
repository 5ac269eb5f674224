#include "platform/host/this_machine_processes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>

namespace wrenfold {
namespace {

std::string procPath(std::int32_t pid, std::string_view entry) {
  return "/proc/" + std::to_string(pid) + "/" + std::string(entry);
}

// Field 22 of /proc/PID/stat. The command name (field 2) may hold spaces and parentheses, so
// fields are counted from the last closing parenthesis.
std::optional<std::uint64_t> startTicksOf(std::int32_t pid) {
  const int fd = ::open(procPath(pid, "stat").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::array<char, 4096> buffer{};
  const ssize_t size = ::read(fd, buffer.data(), buffer.size());
  ::close(fd);
  if (size <= 0) return std::nullopt;
  const std::string_view stat(buffer.data(), static_cast<std::size_t>(size));
  std::size_t at = stat.rfind(')');
  if (at == std::string_view::npos) return std::nullopt;
  constexpr int kFieldsAfterName = 20;  // fields 3 to 22
  for (int field = 0; field < kFieldsAfterName; ++field) {
    at = stat.find(' ', at + 1);
    if (at == std::string_view::npos) return std::nullopt;
  }
  std::uint64_t ticks = 0;
  const auto [end, error] = std::from_chars(stat.data() + at + 1, stat.data() + stat.size(), ticks);
  if (error != std::errc() || end == stat.data() + at + 1) return std::nullopt;
  return ticks;
}

bool runsThisExecutable(std::int32_t pid) {
  struct stat other {};
  struct stat self {};
  return ::stat(procPath(pid, "exe").c_str(), &other) == 0 &&
         ::stat("/proc/self/exe", &self) == 0 && other.st_dev == self.st_dev &&
         other.st_ino == self.st_ino;
}

bool isInstance(const HostInstance& instance) {
  return instance.pid > 0 && startTicksOf(instance.pid) == instance.startTicks &&
         runsThisExecutable(instance.pid);
}

}  // namespace

std::optional<HostInstance> ThisMachineProcesses::instanceOf(std::int32_t pid) const {
  const std::optional<std::uint64_t> ticks = pid > 0 ? startTicksOf(pid) : std::nullopt;
  if (!ticks) return std::nullopt;
  return HostInstance{pid, *ticks};
}

std::optional<HostInstance> ThisMachineProcesses::current() const {
  return instanceOf(static_cast<std::int32_t>(::getpid()));
}

bool ThisMachineProcesses::isRunning(const HostInstance& instance) const {
  return isInstance(instance);
}

void ThisMachineProcesses::end(const HostInstance& instance) {
  if (instance.pid <= 0 || instance.pid == ::getpid()) return;
  // A descriptor for the process pins it: once the checks pass, the signal cannot reach another
  // process that took the pid in between.
  const long pidfd = ::syscall(SYS_pidfd_open, instance.pid, 0);
  if (pidfd < 0) {
    // A kernel without process descriptors: the checks and the signal follow each other closely.
    if (errno == ENOSYS && isInstance(instance)) ::kill(instance.pid, SIGKILL);
    return;
  }
  if (isInstance(instance)) {
    ::syscall(SYS_pidfd_send_signal, static_cast<int>(pidfd), SIGKILL, nullptr, 0);
  }
  ::close(static_cast<int>(pidfd));
}

}  // namespace wrenfold

#include "platform/sim/processes/host_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

namespace wrenfold::sim {
namespace {

// Owns the file actions of one spawn so that every exit path releases them.
class QuietStreams {
 public:
  QuietStreams() {
    valid_ = posix_spawn_file_actions_init(&actions_) == 0;
    for (int stream = 0; valid_ && stream <= 2; ++stream) {
      const int mode = stream == 0 ? O_RDONLY : O_WRONLY;
      valid_ = posix_spawn_file_actions_addopen(&actions_, stream, "/dev/null", mode, 0) == 0;
    }
  }
  ~QuietStreams() { posix_spawn_file_actions_destroy(&actions_); }
  QuietStreams(const QuietStreams&) = delete;
  QuietStreams& operator=(const QuietStreams&) = delete;

  const posix_spawn_file_actions_t* get() const { return valid_ ? &actions_ : nullptr; }

 private:
  posix_spawn_file_actions_t actions_;
  bool valid_ = false;
};

std::optional<int> waitForExit(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      return std::nullopt;
    }
  }
  return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

}  // namespace

std::optional<int> runHostProgram(const std::string& executable,
                                  const std::vector<std::string>& arguments) {
  QuietStreams streams;
  if (!streams.get()) {
    return std::nullopt;
  }
  // posix_spawn takes the vector as char* but never writes through it.
  std::vector<char*> argv{const_cast<char*>(executable.c_str())};
  for (const auto& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  char* environment[] = {nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, executable.c_str(), streams.get(), nullptr, argv.data(), environment) !=
      0) {
    return std::nullopt;
  }
  return waitForExit(child);
}

}  // namespace wrenfold::sim

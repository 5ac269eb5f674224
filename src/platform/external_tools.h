#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wrenfold {

// Child processes started with an explicit executable and argument vector, never through a shell.
// Called on the main thread only. Their output is never read, so it must not go to a pipe that
// can fill and stall the child.
class ExternalTools {
 public:
  virtual ~ExternalTools() = default;
  // Launches and blocks the calling thread until the child exits, however long that takes (a
  // script may wait for the user to allow it); the exit status, or absent when the tool could
  // not be started.
  virtual std::optional<int> runAndWait(const std::string& executable,
                                        const std::vector<std::string>& arguments) = 0;
  // Launches without waiting; whether it started. The child must outlive this program: the
  // update's relaunch script ends it and carries on.
  virtual bool launch(const std::string& executable, const std::vector<std::string>& arguments) = 0;
};

}  // namespace wrenfold

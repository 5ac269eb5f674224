#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wrenfold {

// Child processes started with an explicit executable and argument vector, never through a shell.
class ExternalTools {
 public:
  virtual ~ExternalTools() = default;
  // Launches and waits; the exit status, or absent when the tool could not be started.
  virtual std::optional<int> runAndWait(const std::string& executable,
                                        const std::vector<std::string>& arguments) = 0;
  // Launches without waiting; whether it started.
  virtual bool launch(const std::string& executable, const std::vector<std::string>& arguments) = 0;
};

}  // namespace wrenfold

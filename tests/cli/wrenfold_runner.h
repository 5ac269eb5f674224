#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace wrenfold::testing {

struct RunResult {
  int exitStatus = -1;
  std::string out;
  std::string err;
};

// Runs the real executable as a user would, against its own data directory: no shell, each
// argument passed as it is.
class WrenfoldRunner {
 public:
  RunResult run(const std::vector<std::string>& arguments);
  // Starts the executable without waiting, with `environment` ("NAME=value") added to ours.
  // Its output is dropped. The process id, or -1 when it could not start.
  pid_t start(const std::vector<std::string>& arguments,
              const std::vector<std::string>& environment = {});
  const std::filesystem::path& dataDirectory() const { return dataDir_.path(); }

 private:
  pid_t spawn(const std::vector<std::string>& arguments,
              const std::vector<std::string>& environment, const std::filesystem::path& out,
              const std::filesystem::path& err);

  TempDir dataDir_;
  TempDir outputDir_;
};

}  // namespace wrenfold::testing

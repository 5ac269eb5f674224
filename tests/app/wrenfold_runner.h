#pragma once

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
  const std::filesystem::path& dataDirectory() const { return dataDir_.path(); }

 private:
  TempDir dataDir_;
  TempDir outputDir_;
};

}  // namespace wrenfold::testing

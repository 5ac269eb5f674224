#pragma once

#include <filesystem>

namespace wrenfold::testing {

// A fresh directory for one test case, removed with everything in it when the case ends.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace wrenfold::testing

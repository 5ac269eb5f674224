#include "support/temp_dir.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace wrenfold::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wrenfold-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp");
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace wrenfold::testing

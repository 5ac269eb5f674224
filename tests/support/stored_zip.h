#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wrenfold::sim {

struct ZipMember {
  enum class Kind { file, directory, symbolicLink };
  std::string name;
  std::string content;  // a symbolic link's target
  Kind kind = Kind::file;
  // What the local header says, when it differs from the central directory.
  std::optional<std::string> localName;
};

// A zip archive of uncompressed members, made by hand so that a test can write entries no
// archiver would (climbing names, links to follow, headers that disagree).
std::string storedZip(const std::vector<ZipMember>& members);

}  // namespace wrenfold::sim

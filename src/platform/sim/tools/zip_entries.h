#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wrenfold::sim {

// One member of a zip archive as an extractor may name it: by its central directory record, and
// again by its local header, which a lenient extractor may prefer.
struct ZipEntry {
  std::string centralName;
  std::string localName;
  bool isSymbolicLink = false;
};

// The members of a zip archive. Absent when the archive cannot be read with certainty: no end
// record, a record out of bounds, or the 64-bit extension.
std::optional<std::vector<ZipEntry>> readZipEntries(std::string_view archive);

}  // namespace wrenfold::sim

#include "app/unapplied_moves_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sim/atomic_write.h"

namespace wrenfold {

std::unordered_set<std::string> readUnappliedMoves(const std::filesystem::path& dataDirectory) {
  std::ifstream in(dataDirectory / kUnappliedMovesFileName, std::ios::binary);
  if (!in) return {};
  const nlohmann::json keys = nlohmann::json::parse(in, nullptr, false);
  std::unordered_set<std::string> moved;
  if (!keys.is_array()) return moved;
  for (const nlohmann::json& key : keys) {
    if (key.is_string()) moved.insert(key.get<std::string>());
  }
  return moved;
}

bool writeUnappliedMoves(const std::filesystem::path& dataDirectory,
                         const std::unordered_set<std::string>& movedKeys) {
  const std::filesystem::path file = dataDirectory / kUnappliedMovesFileName;
  if (movedKeys.empty()) {
    std::error_code error;
    std::filesystem::remove(file, error);
    return !error;
  }
  std::vector<std::string> sorted(movedKeys.begin(), movedKeys.end());
  std::ranges::sort(sorted);
  return sim::writeFileAtomically(file, nlohmann::json(sorted).dump());
}

}  // namespace wrenfold

#include "cli/unapplied_moves_file.h"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/sim/files/atomic_write.h"

namespace wrenfold {

namespace {

namespace fs = std::filesystem;

// Far more than the keys of every item a menu bar could hold.
constexpr std::uintmax_t kLargestFile = 1 << 20;

// The file's bytes; absent when it is no regular file (a folder, a FIFO that would block), is
// too large, or cannot be read.
std::optional<std::string> readRegularFile(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > kLargestFile || error) {
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in || in.bad()) return std::nullopt;
  return text;
}

// Beside the file, named after it and the second it was set aside, numbered when that is taken;
// the kernel refuses to replace anything already there.
std::string movedAside(const fs::path& file) {
  // The same form of stamp as the configuration kept aside by the store.
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  char stamp[32] = "";
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", ::localtime_r(&now, &local));
  const std::string base = file.string() + ".unreadable-" + stamp;
  for (int number = 1; number <= 100; ++number) {
    const fs::path aside = number == 1 ? base : base + "-" + std::to_string(number);
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      return "Could not read " + file.string() + "; kept it as " + aside.string() +
             " and started with no unapplied moves";
    }
    if (errno != EEXIST) break;
  }
  return "Could not read " + file.string() + ", nor move it aside: the moves it held are lost";
}

}  // namespace

UnappliedMoves readUnappliedMoves(const fs::path& dataDirectory) {
  const fs::path file = dataDirectory / kUnappliedMovesFileName;
  std::error_code error;
  if (!fs::exists(fs::symlink_status(file, error))) return {};
  const std::optional<std::string> text = readRegularFile(file);
  const nlohmann::json keys =
      text ? nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false) : nlohmann::json();
  if (!keys.is_array()) return {{}, movedAside(file)};
  UnappliedMoves moves;
  for (const nlohmann::json& key : keys) {
    if (key.is_string()) moves.keys.insert(key.get<std::string>());
  }
  return moves;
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

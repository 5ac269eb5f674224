#include "update/version_comparison.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

namespace wrenfold {
namespace {

constexpr std::string_view kTrimmed = "vV ";

std::vector<std::uint64_t> versionNumbers(std::string_view text) {
  const std::string version = trimmedVersion(text);
  std::vector<std::uint64_t> numbers;
  std::size_t start = 0;
  while (start <= version.size()) {
    const std::size_t end = std::min(version.find('.', start), version.size());
    const std::string_view piece = std::string_view(version).substr(start, end - start);
    std::uint64_t number = 0;
    const auto [stop, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
    // Only a piece that is a number through and through counts; an empty one is dropped too.
    if (!piece.empty() && error == std::errc() && stop == piece.data() + piece.size()) {
      numbers.push_back(number);
    }
    start = end + 1;
  }
  return numbers;
}

}  // namespace

std::string trimmedVersion(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kTrimmed);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kTrimmed);
  return std::string(text.substr(first, last - first + 1));
}

bool isReleaseVersion(std::string_view text) {
  const std::string version = trimmedVersion(text);
  const auto pieces = std::ranges::count(version, '.') + 1;
  return !version.empty() && std::cmp_equal(versionNumbers(version).size(), pieces);
}

bool isVersionNewer(std::string_view a, std::string_view b) {
  const std::vector<std::uint64_t> newer = versionNumbers(a);
  const std::vector<std::uint64_t> older = versionNumbers(b);
  const std::size_t count = std::max(newer.size(), older.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint64_t left = i < newer.size() ? newer[i] : 0;
    const std::uint64_t right = i < older.size() ? older[i] : 0;
    if (left != right) return left > right;
  }
  return false;
}

}  // namespace wrenfold

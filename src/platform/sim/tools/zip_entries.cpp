#include "platform/sim/tools/zip_entries.h"

#include <cstddef>
#include <cstdint>

namespace wrenfold::sim {
namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLocalSize = 30;
constexpr std::size_t kMaxCommentSize = 0xFFFF;
constexpr std::uint32_t kFileTypeMask = 0170000;
constexpr std::uint32_t kSymbolicLinkType = 0120000;

// Little-endian fields at fixed offsets, every read checked against the archive's end.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  std::optional<std::uint32_t> number(std::size_t at, std::size_t width) const {
    if (at > bytes_.size() || width > bytes_.size() - at) {
      return std::nullopt;
    }
    std::uint32_t value = 0;
    for (std::size_t i = width; i-- > 0;) {
      value = value << 8 | static_cast<std::uint8_t>(bytes_[at + i]);
    }
    return value;
  }
  std::optional<std::string> text(std::size_t at, std::size_t length) const {
    if (at > bytes_.size() || length > bytes_.size() - at) {
      return std::nullopt;
    }
    return std::string(bytes_.substr(at, length));
  }
  std::size_t size() const { return bytes_.size(); }

 private:
  std::string_view bytes_;
};

std::optional<std::size_t> findEndRecord(const Reader& zip) {
  if (zip.size() < kEndSize) {
    return std::nullopt;
  }
  const std::size_t last = zip.size() - kEndSize;
  const std::size_t first = last > kMaxCommentSize ? last - kMaxCommentSize : 0;
  for (std::size_t at = last + 1; at-- > first;) {
    if (zip.number(at, 4) == kEndSignature) {
      return at;
    }
  }
  return std::nullopt;
}

std::optional<std::string> localName(const Reader& zip, std::size_t header) {
  const auto length = zip.number(header + 26, 2);
  if (zip.number(header, 4) != kLocalSignature || !length) {
    return std::nullopt;
  }
  return zip.text(header + kLocalSize, *length);
}

// Reads the central record at `at` and moves `at` to the next one.
std::optional<ZipEntry> readEntry(const Reader& zip, std::size_t& at) {
  const auto nameLength = zip.number(at + 28, 2);
  const auto extraLength = zip.number(at + 30, 2);
  const auto commentLength = zip.number(at + 32, 2);
  const auto attributes = zip.number(at + 38, 4);
  const auto header = zip.number(at + 42, 4);
  if (zip.number(at, 4) != kCentralSignature || !nameLength || !extraLength || !commentLength ||
      !attributes || !header) {
    return std::nullopt;
  }
  auto central = zip.text(at + kCentralSize, *nameLength);
  auto local = localName(zip, *header);
  if (!central || !local) {
    return std::nullopt;
  }
  at += kCentralSize + *nameLength + *extraLength + *commentLength;
  const bool link = (*attributes >> 16 & kFileTypeMask) == kSymbolicLinkType;
  return ZipEntry{std::move(*central), std::move(*local), link};
}

}  // namespace

std::optional<std::vector<ZipEntry>> readZipEntries(std::string_view archive) {
  const Reader zip(archive);
  const auto end = findEndRecord(zip);
  const auto count = end ? zip.number(*end + 10, 2) : std::nullopt;
  const auto offset = end ? zip.number(*end + 16, 4) : std::nullopt;
  if (!count || !offset || *count == 0xFFFF || *offset == 0xFFFFFFFF) {
    return std::nullopt;
  }
  std::vector<ZipEntry> entries;
  std::size_t at = *offset;
  for (std::uint32_t i = 0; i < *count; ++i) {
    auto entry = readEntry(zip, at);
    if (!entry) {
      return std::nullopt;
    }
    entries.push_back(std::move(*entry));
  }
  return entries;
}

}  // namespace wrenfold::sim

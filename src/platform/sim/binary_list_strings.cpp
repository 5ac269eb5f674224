#include "platform/sim/binary_list_strings.h"

#include <cstdint>
#include <optional>

namespace wrenfold::sim {
namespace {

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kTrailerSize = 32;
constexpr unsigned kAsciiString = 0x5;
constexpr unsigned kUtf16String = 0x6;
constexpr unsigned kInteger = 0x1;

// A big-endian unsigned number of `width` bytes at `offset`, when it lies inside `bytes`.
std::optional<std::uint64_t> bigEndian(std::string_view bytes, std::uint64_t offset,
                                       std::uint64_t width) {
  if (width == 0 || width > 8 || offset > bytes.size() || bytes.size() - offset < width) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  for (std::uint64_t index = 0; index < width; ++index) {
    value = value << 8 | static_cast<unsigned char>(bytes[offset + index]);
  }
  return value;
}

struct Span {
  std::uint64_t start = 0;
  std::uint64_t length = 0;
};

// The payload of the string object at `offset`: its count sits in the marker's low nibble, or,
// for 15 and more, in an integer object that follows the marker.
std::optional<Span> stringPayload(std::string_view bytes, std::uint64_t offset,
                                  std::uint64_t unitSize) {
  const auto marker = bigEndian(bytes, offset, 1);
  if (!marker) return std::nullopt;
  std::uint64_t count = *marker & 0xF;
  std::uint64_t start = offset + 1;
  if (count == 0xF) {
    const auto countMarker = bigEndian(bytes, start, 1);
    if (!countMarker || *countMarker >> 4 != kInteger || (*countMarker & 0xF) > 3) {
      return std::nullopt;
    }
    const std::uint64_t width = std::uint64_t{1} << (*countMarker & 0xF);
    const auto extended = bigEndian(bytes, start + 1, width);
    if (!extended) return std::nullopt;
    count = *extended;
    start += 1 + width;
  }
  if (start > bytes.size() || count > (bytes.size() - start) / unitSize) return std::nullopt;
  return Span{start, count * unitSize};
}

bool payloadHoldsNul(std::string_view bytes, Span payload, std::uint64_t unitSize) {
  for (std::uint64_t at = payload.start; at < payload.start + payload.length; at += unitSize) {
    if (bytes.substr(at, unitSize).find_first_not_of('\0') == std::string_view::npos) return true;
  }
  return false;
}

// False when the object at `offset` cannot be read, or is a string holding a NUL.
bool objectIsNulFree(std::string_view bytes, std::uint64_t offset) {
  const auto marker = bigEndian(bytes, offset, 1);
  if (!marker) return false;
  const std::uint64_t type = *marker >> 4;
  if (type != kAsciiString && type != kUtf16String) return true;
  const std::uint64_t unitSize = type == kAsciiString ? 1 : 2;
  const auto payload = stringPayload(bytes, offset, unitSize);
  return payload && !payloadHoldsNul(bytes, *payload, unitSize);
}

}  // namespace

bool binaryListStringsAreNulFree(std::string_view bytes) {
  if (bytes.size() < kHeaderSize + kTrailerSize) return false;
  const std::uint64_t trailer = bytes.size() - kTrailerSize;
  const auto offsetSize = bigEndian(bytes, trailer + 6, 1);
  const auto objectCount = bigEndian(bytes, trailer + 8, 8);
  const auto tableOffset = bigEndian(bytes, trailer + 24, 8);
  if (!offsetSize || *offsetSize == 0 || *offsetSize > 8 || *tableOffset > trailer ||
      *objectCount > (trailer - *tableOffset) / *offsetSize) {
    return false;
  }
  for (std::uint64_t index = 0; index < *objectCount; ++index) {
    const auto offset = bigEndian(bytes, *tableOffset + index * *offsetSize, *offsetSize);
    if (!offset || !objectIsNulFree(bytes, *offset)) return false;
  }
  return true;
}

}  // namespace wrenfold::sim

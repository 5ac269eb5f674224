#include "support/stored_zip.h"

#include <cstdint>

namespace wrenfold::sim {
namespace {

std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) {
      crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
  }
  return ~crc;
}

void put(std::string& out, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) {
    out += static_cast<char>(value >> (8 * i) & 0xFF);
  }
}

std::uint32_t unixMode(ZipMember::Kind kind) {
  switch (kind) {
    case ZipMember::Kind::directory:
      return 040755;
    case ZipMember::Kind::symbolicLink:
      return 0120777;
    case ZipMember::Kind::file:
      break;
  }
  return 0100644;
}

// The fields local and central headers share, from "version needed" to the name lengths.
void putCommon(std::string& out, const ZipMember& member, const std::string& name) {
  put(out, 10, 2);  // version needed
  put(out, 0, 2);   // flags
  put(out, 0, 2);   // stored
  put(out, 0, 4);   // time and date
  put(out, crc32(member.content), 4);
  put(out, static_cast<std::uint32_t>(member.content.size()), 4);
  put(out, static_cast<std::uint32_t>(member.content.size()), 4);
  put(out, static_cast<std::uint32_t>(name.size()), 2);
  put(out, 0, 2);  // extra field
}

}  // namespace

std::string storedZip(const std::vector<ZipMember>& members) {
  std::string archive;
  std::string central;
  for (const auto& member : members) {
    const auto offset = static_cast<std::uint32_t>(archive.size());
    const std::string localName = member.localName.value_or(member.name);
    put(archive, 0x04034b50, 4);
    putCommon(archive, member, localName);
    archive += localName + member.content;

    put(central, 0x02014b50, 4);
    put(central, 3 << 8 | 30, 2);  // made on Unix
    putCommon(central, member, member.name);
    put(central, 0, 2);  // comment
    put(central, 0, 2);  // disk
    put(central, 0, 2);  // internal attributes
    put(central, unixMode(member.kind) << 16, 4);
    put(central, offset, 4);
    central += member.name;
  }
  const auto centralOffset = static_cast<std::uint32_t>(archive.size());
  archive += central;
  put(archive, 0x06054b50, 4);
  put(archive, 0, 4);  // disk numbers
  put(archive, static_cast<std::uint32_t>(members.size()), 2);
  put(archive, static_cast<std::uint32_t>(members.size()), 2);
  put(archive, static_cast<std::uint32_t>(central.size()), 4);
  put(archive, centralOffset, 4);
  put(archive, 0, 2);  // comment
  return archive;
}

}  // namespace wrenfold::sim

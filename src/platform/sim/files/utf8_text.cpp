#include "platform/sim/files/utf8_text.h"

#include <cstdint>

namespace wrenfold::sim {
namespace {

// Bytes in the sequence that `lead` starts; 0 when no sequence starts with it.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool isScalarValue(std::uint32_t code, std::size_t length) {
  constexpr std::uint32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  return code >= kSmallestOfLength[length] && code <= 0x10FFFF &&
         !(code >= 0xD800 && code <= 0xDFFF);
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  std::size_t index = 0;
  while (index < text.size()) {
    const auto lead = static_cast<unsigned char>(text[index]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || text.size() - index < length) return false;
    std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t offset = 1; offset < length; ++offset) {
      const auto next = static_cast<unsigned char>(text[index + offset]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3Fu);
    }
    if (!isScalarValue(code, length)) return false;
    index += length;
  }
  return true;
}

}  // namespace wrenfold::sim

#include "cli/text_columns.h"

#include <algorithm>

namespace wrenfold {
namespace {

bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string paddedColumn(std::string_view text, std::size_t columns) {
  const auto characters = static_cast<std::size_t>(
      std::ranges::count_if(text, [](char byte) { return !isContinuationByte(byte); }));
  std::string padded(text);
  padded.append(characters < columns ? columns - characters : 1, ' ');
  return padded;
}

}  // namespace wrenfold

#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace wrenfold {
namespace key_hash_detail {

// Eight bytes of `text` from `offset` as one little-endian word. The bytewise form lets the
// hash run at compile time; at run time it is a single load.
constexpr std::uint64_t wordAt(std::string_view text, std::size_t offset, std::size_t length) {
  std::uint64_t word = 0;
  if (!std::is_constant_evaluated() && length == 8) {
    std::memcpy(&word, text.data() + offset, sizeof word);
    return word;
  }
  for (std::size_t byte = 0; byte < length; ++byte) {
    word |= std::uint64_t{static_cast<unsigned char>(text[offset + byte])} << (8 * byte);
  }
  return word;
}

constexpr std::uint64_t mixed(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * 0xFF51AFD7ED558CCDULL;
  return hash ^ hash >> 32;
}

}  // namespace key_hash_detail

// A hash of an item key, bundle identifier or module key. Keys are short ASCII strings, so it
// mixes eight bytes at a time, the last word overlapping the one before it: a key of up to 32
// bytes takes at most four steps, where the library's general-purpose string hash cost more
// than the lookups it serves. Not for hostile input: a collision costs one string comparison.
constexpr std::uint64_t keyHash(std::string_view key) {
  using key_hash_detail::mixed;
  using key_hash_detail::wordAt;
  std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ key.size();
  if (key.size() < 8) {
    hash = mixed(hash, wordAt(key, 0, key.size()));
  } else {
    for (std::size_t offset = 0; offset + 8 < key.size(); offset += 8) {
      hash = mixed(hash, wordAt(key, offset, 8));
    }
    hash = mixed(hash, wordAt(key, key.size() - 8, 8));
  }
  hash *= 0xC4CEB9FE1A85EC53ULL;
  return hash ^ hash >> 29;
}

// keyHash of each key, in the keys' order.
inline std::vector<std::uint64_t> keyHashesOf(const std::vector<std::string>& keys) {
  std::vector<std::uint64_t> hashes;
  hashes.reserve(keys.size());
  for (const std::string& key : keys) hashes.push_back(keyHash(key));
  return hashes;
}

}  // namespace wrenfold

#include "store/item_id_table.h"

#include <bit>
#include <cstring>

namespace wrenfold {
namespace {

// Ids are short ASCII keys: mixing eight bytes at a time hashes one in a few instructions,
// where the library's general-purpose string hash cost more than the probe it serves.
std::uint64_t hashOf(std::string_view id) {
  std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ id.size();
  std::size_t offset = 0;
  for (; offset + 8 <= id.size(); offset += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, id.data() + offset, sizeof word);
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDULL;
    hash ^= hash >> 32;
  }
  std::uint64_t tail = 0;
  for (; offset < id.size(); ++offset) tail = tail << 8 | static_cast<unsigned char>(id[offset]);
  hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ULL;
  return hash ^ hash >> 29;
}

}  // namespace

// At most half full, so probe runs stay short.
ItemIdTable::ItemIdTable(std::size_t itemCount) : slots_(std::bit_ceil(itemCount * 2 + 1)) {
  ids_.reserve(itemCount);
}

std::size_t ItemIdTable::add(std::string_view id) {
  const std::size_t hash = hashOf(id);
  Slot& slot = slots_[slotFor(id, hash)];
  if (slot.item == kEmpty)
    slot = {static_cast<std::uint32_t>(ids_.size()), static_cast<std::uint32_t>(hash)};
  ids_.push_back(id);
  return slot.item;
}

std::optional<std::size_t> ItemIdTable::find(std::string_view id) const {
  const Slot& slot = slots_[slotFor(id, hashOf(id))];
  if (slot.item == kEmpty) return std::nullopt;
  return slot.item;
}

std::size_t ItemIdTable::slotFor(std::string_view id, std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  const auto shortHash = static_cast<std::uint32_t>(hash);
  for (std::size_t position = hash & mask;; position = (position + 1) & mask) {
    const Slot& slot = slots_[position];
    if (slot.item == kEmpty || (slot.hash == shortHash && ids_[slot.item] == id)) return position;
  }
}

}  // namespace wrenfold

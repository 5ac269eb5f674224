#include "store/item_id_table.h"

#include <bit>

namespace wrenfold {

// At most half full, so probe runs stay short.
ItemIdTable::ItemIdTable(std::size_t itemCount) : slots_(std::bit_ceil(itemCount * 2 + 1)) {
  ids_.reserve(itemCount);
}

std::uint32_t ItemIdTable::add(std::string_view id, std::uint64_t hash) {
  Slot& slot = slots_[slotFor(id, hash)];
  if (slot.item == kEmpty) slot = {static_cast<std::uint32_t>(ids_.size()), shortHashOf(hash)};
  ids_.push_back(id);
  return slot.item;
}

std::uint32_t ItemIdTable::find(std::string_view id, std::uint64_t idHash) const {
  return slots_[slotFor(id, idHash)].item;
}

std::size_t ItemIdTable::slotFor(std::string_view id, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  const std::uint32_t shortHash = shortHashOf(hash);
  for (std::size_t position = hash & mask;; position = (position + 1) & mask) {
    const Slot& slot = slots_[position];
    if (slot.item == kEmpty || (slot.hash == shortHash && ids_[slot.item] == id)) return position;
  }
}

}  // namespace wrenfold

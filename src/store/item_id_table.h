#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace wrenfold {

// The items of one sort by id. The ordering and the hidden lists go by id, and items may share
// one, so every item has a representative: the first item added with its id. A small flat table
// probed in place, with the ids' views beside it, because it is built on every sort and a node
// per item, or a visit to each record per probe, cost more than the sort itself.
class ItemIdTable {
 public:
  explicit ItemIdTable(std::size_t itemCount);

  // Adds the next item and gives its representative. `id` must outlive the table; `idHash` is
  // keyHash(id), which records carry ready-made.
  std::uint32_t add(std::string_view id, std::uint64_t idHash);
  // The representative of the items whose id is `id`, or kAbsent; `idHash` is keyHash(id). A
  // plain number rather than an optional: this runs once per key of the user's order, and the
  // optional went back and forth through memory.
  std::uint32_t find(std::string_view id, std::uint64_t idHash) const;

  static constexpr std::uint32_t kAbsent = UINT32_MAX;

 private:
  static constexpr std::uint32_t kEmpty = kAbsent;

  // A part of the id's hash settles most probes without comparing the ids themselves. It is the
  // part that does not pick the slot, so it also tells apart ids that land in the same one.
  static std::uint32_t shortHashOf(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash >> 32);
  }
  struct Slot {
    std::uint32_t item = kEmpty;
    std::uint32_t hash = 0;
  };

  // The slot holding `id`, or the empty slot where it belongs.
  std::size_t slotFor(std::string_view id, std::uint64_t hash) const;

  std::vector<Slot> slots_;
  std::vector<std::string_view> ids_;
};

// Defined here, not in the source file: they run a few thousand times in each sort, and a call
// apiece cost a good part of it.
inline std::uint32_t ItemIdTable::add(std::string_view id, std::uint64_t hash) {
  Slot& slot = slots_[slotFor(id, hash)];
  if (slot.item == kEmpty) slot = {static_cast<std::uint32_t>(ids_.size()), shortHashOf(hash)};
  ids_.push_back(id);
  return slot.item;
}

inline std::uint32_t ItemIdTable::find(std::string_view id, std::uint64_t idHash) const {
  return slots_[slotFor(id, idHash)].item;
}

inline std::size_t ItemIdTable::slotFor(std::string_view id, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  const std::uint32_t shortHash = shortHashOf(hash);
  for (std::size_t position = hash & mask;; position = (position + 1) & mask) {
    const Slot& slot = slots_[position];
    if (slot.item == kEmpty || (slot.hash == shortHash && ids_[slot.item] == id)) return position;
  }
}

}  // namespace wrenfold

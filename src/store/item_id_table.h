#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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

  // Adds the next item and gives its representative. `id` must outlive the table.
  std::size_t add(std::string_view id);
  // The representative of the items whose id is `id`, or none.
  std::optional<std::size_t> find(std::string_view id) const;

 private:
  static constexpr std::uint32_t kEmpty = UINT32_MAX;

  // A part of the id's hash settles most probes without comparing the ids themselves.
  struct Slot {
    std::uint32_t item = kEmpty;
    std::uint32_t hash = 0;
  };

  // The slot holding `id`, or the empty slot where it belongs.
  std::size_t slotFor(std::string_view id, std::size_t hash) const;

  std::vector<Slot> slots_;
  std::vector<std::string_view> ids_;
};

}  // namespace wrenfold

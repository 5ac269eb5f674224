#include "store/item_id_table.h"

#include <bit>

namespace wrenfold {

// At most half full, so probe runs stay short.
ItemIdTable::ItemIdTable(std::size_t itemCount) : slots_(std::bit_ceil(itemCount * 2 + 1)) {
  ids_.reserve(itemCount);
}

}  // namespace wrenfold

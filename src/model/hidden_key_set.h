#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/item_record.h"

namespace wrenfold {

// The hidden keys made ready to test many items: each key is hashed once in every form that
// can name an item, so most items are cleared by a few bit tests on the hashes their records
// carry, and only the rest are compared by text.
class HiddenKeySet {
 public:
  // `hiddenKeys` must outlive the set.
  explicit HiddenKeySet(const std::vector<std::string>& hiddenKeys);

  // Whether the keys name the item, as isItemInHiddenKeys decides. The screening is inline, as
  // every sort asks this of every item and nearly all of them are cleared by it.
  bool holds(const MenuBarItemRecord& item) const {
    const MenuBarItemDigest& digest = item.digest();
    const bool candidate =
        mayHold(digest.idHash) || mayHold(digest.bundleIdHash) ||
        (digest.hasControlCenterDefaultsKey && mayHold(digest.controlCenterDefaultsKeyHash));
    return candidate && holdsByText(item);
  }

 private:
  static constexpr std::size_t kFilterBits = 4096;

  void addForm(std::string_view form);
  bool mayHold(std::uint64_t hash) const {
    const std::uint64_t bit = hash % kFilterBits;
    return (filter_[bit / 64] >> (bit % 64) & 1) != 0;
  }
  bool holdsByText(const MenuBarItemRecord& item) const;

  const std::vector<std::string>& keys_;
  std::array<std::uint64_t, kFilterBits / 64> filter_{};
};

}  // namespace wrenfold

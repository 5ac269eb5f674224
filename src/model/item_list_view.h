#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "model/item_record.h"

namespace wrenfold {

// Records read in place out of a list: either the whole list, or the records at chosen
// positions in it, in the positions' order. The store's on-bar lists are views like this onto
// its sorted items: copying every record into each list, and dropping the copies on the next
// sort, touched each record's count twice and cost more than the sort itself.
class ItemListView : public std::ranges::view_interface<ItemListView> {
 public:
  class Iterator {
   public:
    using iterator_concept = std::random_access_iterator_tag;
    using iterator_category = std::random_access_iterator_tag;
    using value_type = MenuBarItemRecord;
    using difference_type = std::ptrdiff_t;
    using pointer = const MenuBarItemRecord*;
    using reference = const MenuBarItemRecord&;

    Iterator() = default;
    Iterator(const MenuBarItemRecord* records, const std::uint32_t* positions, std::size_t index)
        : records_(records), positions_(positions), index_(static_cast<difference_type>(index)) {}

    reference operator*() const { return (*this)[0]; }
    pointer operator->() const { return &(*this)[0]; }
    reference operator[](difference_type offset) const {
      const difference_type at = index_ + offset;
      return records_[positions_ ? positions_[at] : at];
    }

    Iterator& operator++() { return *this += 1; }
    Iterator operator++(int) { return std::exchange(*this, *this + 1); }
    Iterator& operator--() { return *this -= 1; }
    Iterator operator--(int) { return std::exchange(*this, *this - 1); }
    Iterator& operator+=(difference_type offset) {
      index_ += offset;
      return *this;
    }
    Iterator& operator-=(difference_type offset) { return *this += -offset; }
    friend Iterator operator+(Iterator it, difference_type offset) { return it += offset; }
    friend Iterator operator+(difference_type offset, Iterator it) { return it += offset; }
    friend Iterator operator-(Iterator it, difference_type offset) { return it -= offset; }
    friend difference_type operator-(const Iterator& a, const Iterator& b) {
      return a.index_ - b.index_;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }
    friend std::strong_ordering operator<=>(const Iterator& a, const Iterator& b) {
      return a.index_ <=> b.index_;
    }

   private:
    const MenuBarItemRecord* records_ = nullptr;
    const std::uint32_t* positions_ = nullptr;  // null when the view reads the whole list
    difference_type index_ = 0;
  };

  using value_type = MenuBarItemRecord;
  using iterator = Iterator;
  using const_iterator = Iterator;

  ItemListView() = default;
  // The whole list, so code that takes a view also takes a plain list.
  ItemListView(const std::vector<MenuBarItemRecord>& records)
      : records_(records.data()), size_(records.size()) {}
  // The records at `positions`, each an index into `records`. Both must outlive the view.
  ItemListView(const std::vector<MenuBarItemRecord>& records,
               std::span<const std::uint32_t> positions)
      : records_(records.data()), positions_(positions.data()), size_(positions.size()) {}

  Iterator begin() const { return {records_, positions_, 0}; }
  Iterator end() const { return {records_, positions_, size_}; }
  std::size_t size() const { return size_; }

 private:
  const MenuBarItemRecord* records_ = nullptr;
  const std::uint32_t* positions_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace wrenfold

// Its iterators point into the viewed list, not into the view, so they outlive it.
template <>
inline constexpr bool std::ranges::enable_borrowed_range<wrenfold::ItemListView> = true;

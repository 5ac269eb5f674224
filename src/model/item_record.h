#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/accessibility.h"
#include "platform/image.h"

namespace wrenfold {

// The fields of one captured menu bar item, in the order the record declares them.
struct MenuBarItemFields {
  std::string id;  // the item key
  std::int32_t pid = 0;
  std::uint32_t windowID = 0;  // 0 when the scan found no window for the item
  std::string bundleId;
  std::string appName;
  std::string itemTitle;
  std::string itemDescription;
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool isBehindNotchOrOffscreen = false;
  bool isOwnAppDefault = false;
  bool isSystemControlCenter = false;
  std::optional<std::string> controlCenterDefaultsKey;
  std::string fallbackSymbol;
  std::string shortBadgeText;
  std::shared_ptr<const Image> liveSnapshot;  // absent when null
  std::optional<AccessibilityElement> axElement;

  friend bool operator==(const MenuBarItemFields&, const MenuBarItemFields&);
};

// What every sort reads of every item, taken once when its record is made and packed into one
// cache line: the fields span several, and the keys' text lies elsewhere on the heap. The keys
// are there as hashes, to look items up by; `id` views the record's own id.
struct MenuBarItemDigest {
  std::string_view id;
  std::uint64_t idHash = 0;
  std::uint64_t bundleIdHash = 0;
  std::uint64_t controlCenterDefaultsKeyHash = 0;  // when the item has one
  double x = 0;
  double width = 0;
  bool hasControlCenterDefaultsKey = false;
  bool isBehindNotchOrOffscreen = false;
};

// One captured item: an immutable value that shares its fields, so the many lists the store
// derives from one scan copy pointers, not strings and pictures.
class MenuBarItemRecord {
 public:
  explicit MenuBarItemRecord(MenuBarItemFields fields);

  const MenuBarItemFields& fields() const { return shared_->fields; }
  const MenuBarItemFields* operator->() const { return &shared_->fields; }
  const MenuBarItemDigest& digest() const { return shared_->digest; }

  friend bool operator==(const MenuBarItemRecord& a, const MenuBarItemRecord& b) {
    return a.shared_ == b.shared_ || a.shared_->fields == b.shared_->fields;
  }

 private:
  // Aligned so the digest, first, fills one cache line of its own.
  struct alignas(64) Shared {
    explicit Shared(MenuBarItemFields movedFields);
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    MenuBarItemDigest digest;
    MenuBarItemFields fields;
  };

  std::shared_ptr<const Shared> shared_;
};

}  // namespace wrenfold

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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

// One captured item: an immutable value that shares its fields, so the many lists the store
// derives from one scan copy pointers, not strings and pictures.
class MenuBarItemRecord {
 public:
  explicit MenuBarItemRecord(MenuBarItemFields fields)
      : fields_(std::make_shared<const MenuBarItemFields>(std::move(fields))) {}

  const MenuBarItemFields& fields() const { return *fields_; }
  const MenuBarItemFields* operator->() const { return fields_.get(); }

  friend bool operator==(const MenuBarItemRecord& a, const MenuBarItemRecord& b) {
    return a.fields_ == b.fields_ || *a.fields_ == *b.fields_;
  }

 private:
  std::shared_ptr<const MenuBarItemFields> fields_;
};

}  // namespace wrenfold

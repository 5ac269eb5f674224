#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/image.h"

namespace wrenfold {

// Window titles of this program's own status items.
inline constexpr std::string_view kOwnStatusItemWindowTitle = "WrenfoldStatusItem";
inline constexpr std::string_view kSpacerWindowTitle = "WrenfoldHiddenSpacerItem";

// One accepted status-item window of a scan, in window-list order.
struct StatusItemWindow {
  std::uint32_t wid = 0;
  std::int32_t pid = 0;
  std::string owner;
  std::string name;
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  bool onScreen = false;
  std::shared_ptr<const Image> snapshot;
};

}  // namespace wrenfold

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/own_status_items.h"
#include "platform/image.h"

namespace wrenfold {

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

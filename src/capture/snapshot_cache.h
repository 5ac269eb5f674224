#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/image.h"

namespace wrenfold {

// A window's last picture and the width, in whole points, the window had when it was taken.
struct CachedSnapshot {
  int width = 0;
  std::shared_ptr<const Image> image;
};

using SnapshotCache = std::map<std::uint32_t, CachedSnapshot>;

}  // namespace wrenfold

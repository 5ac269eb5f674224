#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "capture/window_index.h"

namespace wrenfold {

// What is known of one Accessibility child when its window is looked for; views of texts the
// caller holds for the length of the match.
struct ChildForMatching {
  std::string_view bundleId;
  std::string_view title;
  std::optional<std::string_view> ccKey;
  double x = 0;
  double width = 0;
};

// The outcome for one child: the index of its window in the scan's window list, no window, or
// (for this program's own elements) the verdict that the child is not an item at all.
struct WindowMatch {
  std::optional<std::size_t> windowIndex;
  bool skipChild = false;
};

// Picks the child's window among the windows not yet claimed, by the first rule that applies to
// its application; a special rule that finds nothing falls back to position and width, then to
// the identity cache.
WindowMatch matchWindowForChild(const ChildForMatching& child, WindowIndex& windows);

}  // namespace wrenfold

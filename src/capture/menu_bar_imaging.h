#pragma once

#include <cstdint>
#include <optional>

#include "platform/image.h"
#include "platform/window_list.h"

namespace wrenfold {

// Keys the menu bar's own background out of a 2x capture of a status-item window, so the icon
// can be drawn on any ground: grey and black (template) ink turns near-white, coloured ink keeps
// its colour, and a capture whose corners are already transparent keeps its alpha. Absent for a
// capture of 2 pixels or less either way, or one whose pixels do not fill its size.
std::optional<Image> makeTransparentMenuBarSnapshot(const Image& capture);

// The picture of one status-item window as it looks now, keyed as above. Absent for window 0,
// when capturing is unavailable or fails, and for a capture under 3 pixels either way.
std::optional<Image> captureLiveMenuBarWindowImage(WindowImages& images,
                                                   std::uint32_t windowNumber);

}  // namespace wrenfold

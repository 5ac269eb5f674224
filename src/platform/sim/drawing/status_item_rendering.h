#pragma once

#include <cstdint>

#include "platform/image.h"
#include "platform/sim/world.h"

namespace wrenfold::sim {

// Pixels per point of the display, and so of every capture.
inline constexpr int kBackingScale = 2;

// The window of a status item as the window server captures it: twice its size in points, on
// the menu bar's colour, with the item's look drawn in its ink. The program's own items show
// their button (its image, else its title) at the button's alpha; the clock shows `localTime`,
// seconds since 1970-01-01 00:00 of the Mac's own time zone.
Image renderStatusItem(const SimStatusItem& item, const ScreenState& screen,
                       std::int64_t localTime);

// Whether the item's face changes with the time, so that it needs drawing again each minute.
bool showsTime(const SimStatusItem& item);

// What an item's face is drawn from: the item but for where it stands, the screen, and for a
// face that shows the time its minute. Equal inputs draw the same pixels.
struct FaceInputs {
  SimStatusItem item;
  ScreenState screen;
  std::int64_t minute = 0;
  friend bool operator==(const FaceInputs&, const FaceInputs&) = default;
};
FaceInputs faceInputs(const SimStatusItem& item, const ScreenState& screen, std::int64_t localTime);

}  // namespace wrenfold::sim

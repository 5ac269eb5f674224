#pragma once

#include "platform/image.h"
#include "platform/sim/world.h"
#include "platform/time.h"

namespace wrenfold::sim {

// The window of a status item as the window server captures it: twice its size in points, on
// the menu bar's colour, with the item's look drawn in its ink. The program's own items show
// their button (its image, else its title) at the button's alpha; the clock shows `now`.
Image renderStatusItem(const SimStatusItem& item, const ScreenState& screen, Seconds now);

}  // namespace wrenfold::sim

#pragma once

#include "platform/image.h"
#include "platform/sim/world.h"

namespace wrenfold::sim {

// An application's icon as NSRunningApplication hands it out: 32 points square at 2x, a rounded
// square in the application's colour on a transparent ground.
Image renderApplicationIcon(Rgba color);

}  // namespace wrenfold::sim

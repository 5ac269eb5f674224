#pragma once

#include "platform/sim/simulated_mac.h"

namespace wrenfold::sim {

// What the window server tells global click monitors when the user presses the left button.
inline constexpr char kUserLeftMouseDown[] = "NSEventMaskLeftMouseDown";

// The user pressed the left button, with the pointer where the press put it: each program that
// monitors clicks hears of it on its main queue. The program's own posted events are not the
// user's and do not come through here.
void noteUserClick(SimulatedMac& mac);

}  // namespace wrenfold::sim

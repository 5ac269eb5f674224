#pragma once

#include <cstdint>

#include "platform/sim/simulated_mac.h"
#include "platform/status_bar.h"

namespace wrenfold::sim {

// A click on one of the program's own status-item buttons, however it came (the pointer, an
// Accessibility press, the desktop window): a "button-clicked" event, and the button's action
// runs on the main queue. False, and nothing happens, when the item is gone, hidden, not the
// program's or disabled, or its button has no action.
bool clickProgramButton(SimulatedMac& mac, std::uint32_t windowNumber, MouseButton button);

}  // namespace wrenfold::sim

#pragma once

#include "platform/sim/scenario/scenario.h"

namespace wrenfold {

// A Mac whose menu bar holds `itemCount` status items of generated applications, one to three
// items each, beside the program's own icon and its spacer at rest, on the default notched
// laptop: the items that do not fit right of the notch stand off screen, as on a real Mac. Some
// applications draw plain windows that Accessibility does not list, and some have no icon.
sim::Scenario generatedMenuBarScenario(int itemCount);

}  // namespace wrenfold

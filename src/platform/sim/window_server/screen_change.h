#pragma once

#include <optional>
#include <string>

#include "platform/sim/simulated_mac.h"
#include "platform/sim/world.h"

namespace wrenfold::sim {

// What the window server tells the programs on the Mac when the main screen changes.
inline constexpr char kScreenParametersChanged[] =
    "NSApplicationDidChangeScreenParametersNotification";

// Larger than any display made; it also keeps a centred notch's edges apart, which they would not
// be once the screen is so wide that adding the notch's width no longer changes the number.
inline constexpr int kLargestScreenPoints = 16384;
// Smaller than any display a Mac runs on.
inline constexpr int kSmallestScreenPoints = 320;

// The laptop's camera housing, as wide as on the default laptop and in the middle of a screen
// `width` points wide; absent when the screen is too narrow to hold it.
std::optional<NotchBand> centredLaptopNotch(double width);

// The main screen becomes `size`: the menu bar is laid out again from the right edge as a real
// display change does, every status item moving with it, a "screen" event is logged, and each
// program that observes screen changes hears of it on its main queue.
void changeMainScreen(SimulatedMac& mac, double width, double height, bool notch);

}  // namespace wrenfold::sim

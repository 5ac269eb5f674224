#pragma once

#include <optional>
#include <string>

#include "platform/sim/drawing/pixel_canvas.h"

namespace wrenfold::sim {

// A recognisable outline for a symbol name: Wi-Fi arcs, a battery filled to the level its name
// gives ("battery.25"), a speaker with its waves, the Bluetooth rune, a magnifying glass, a
// moon, a sun, a person, switches, a display, play, bars, radio waves and circles ("play.circle"
// rings the play shape, "….circle.fill" cuts it out of a disc). Absent for other names.
std::optional<Shape> symbolShape(const std::string& name);

// What an item whose symbol has no outline shows: a filled rounded square.
Shape fallbackSymbolShape();

}  // namespace wrenfold::sim

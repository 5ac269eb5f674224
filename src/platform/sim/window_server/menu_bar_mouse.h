#pragma once

#include <cstdint>
#include <optional>

#include "platform/geometry.h"
#include "platform/sim/world.h"

namespace wrenfold::sim {

// What the window server does with a left mouse-down in the menu bar. With Command held over a
// movable item (not fixed-right, on screen) it picks the item up. Without Command over an item
// it presses it: another program's item opens its menu at once (a "menu-opened" event), the
// program's own item waits for the mouse-up. An event naming a status item's window
// (`targetWindow`) acts on that item wherever it stands instead of on the item under `point`.
void leftMouseDown(World& world, Point point, std::optional<std::uint32_t> targetWindow,
                   bool withCommand, double now);

// A left mouse-up. A held item is put back before the first item, left to right, whose middle
// lies right of `point` (never right of a fixed-right item), the menu bar is laid out again, the
// item's new preferred position is stored in its owner's domain and a "drag" event records the
// item with its x before and after; an item that ignores drags stays put ("drag" with
// "ignored"). Returns the program's own item when this completes a click on it: its button's
// action lives outside the world. Naming another status item's window, the mouse-up drops the
// held item immediately left of that window when `point` lies left of its middle, else
// immediately right of it (never right of a fixed-right item).
std::optional<std::uint32_t> leftMouseUp(World& world, Point point,
                                         std::optional<std::uint32_t> targetWindow, double now);

}  // namespace wrenfold::sim

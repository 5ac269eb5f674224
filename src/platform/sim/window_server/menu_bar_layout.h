#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/sim/world.h"

namespace wrenfold::sim {

// The key under which a status item's preferred position is kept in its owner's domain: the
// distance in points from the right edge of the screen to the item's right edge.
std::string preferredPositionKey(const std::string& autosaveName);

// The first index of World::statusItems that an item which is not fixed-right may take: left of
// every fixed-right item.
std::size_t firstMovableSlot(const World& world);

// The width an item takes in the menu bar: its length, or, for a variable length (-1), what its
// button shows (the image or title) with the system's padding.
double statusItemWidth(const SimStatusItem& item);

// Places every visible status item from the right edge leftward, edge to edge. The first item
// that does not fit right of the notch (or, without one, right of the application menus) and
// every item left of it overflow: their windows move off screen to negative x.
void layOutMenuBar(World& world);

// Creates a status item as the system does when an application makes one: where the owner's
// preferred position for its autosave name puts it, else in the leftmost on-screen slot
// (pushing the item there one slot left); fixed-right items go to the right end. Lays the menu
// bar out again and returns the new window number.
std::uint32_t addStatusItem(World& world, std::int32_t ownerPid,
                            const std::string& preferencesDomain, StatusItemTemplate spec,
                            bool fixedRight = false);

// Removes every status item of a process, as when it quits, and lays the menu bar out again.
void removeStatusItemsOf(World& world, std::int32_t pid);

// Removes one status item, as when its owner releases it, and lays the menu bar out again.
void removeStatusItem(World& world, std::uint32_t windowNumber);

// Moves a live item to where the preferred position stored for its autosave name in
// `preferencesDomain` puts it, as the system does when an item is given a new autosave name.
// Nothing moves when no position is stored.
void moveToPreferredPosition(World& world, std::uint32_t windowNumber,
                             const std::string& preferencesDomain);

}  // namespace wrenfold::sim

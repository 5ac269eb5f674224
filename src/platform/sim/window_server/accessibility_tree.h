#pragma once

#include <cstdint>
#include <string>

#include "platform/accessibility.h"
#include "platform/sim/world.h"

namespace wrenfold::sim {

// Elements name what they stand for (an application by pid, its extras menu bar by pid, a status
// item by window number) so that one stays valid exactly as long as that thing exists.
AccessibilityElement applicationElement(std::int32_t pid);
AccessibilityElement extrasMenuBarElement(std::int32_t pid);
AccessibilityElement statusItemElement(std::uint32_t windowNumber);

// What AXUIElementCopyAttributeValue answers a trusted process. An application offers
// "AXMenuBar", whose one child spans its menus from the screen's left edge to where the scenario
// says they end, and "AXExtrasMenuBar" (absent without status items); that element offers
// "AXChildren", one element per visible status item right to left; each item offers
// "AXPosition", "AXSize", "AXTitle" and "AXDescription", odd where the scenario says so.
// Elements of ended processes and removed items are invalid; every element of an unresponsive
// application times out.
AccessibilityValue readAccessibilityAttribute(const World& world, AccessibilityElement element,
                                              const std::string& attribute);

// The live status item an element names, when its application answers; null otherwise.
const SimStatusItem* respondingStatusItem(const World& world, AccessibilityElement element);

}  // namespace wrenfold::sim

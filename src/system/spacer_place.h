#pragma once

#include <optional>
#include <string_view>

#include "capture/menu_bar_geometry.h"
#include "model/own_status_items.h"
#include "platform/geometry.h"
#include "platform/platform.h"

namespace wrenfold {

// The program's own status item as the window list shows it now.
std::optional<Rect> ownStatusItemFrame(const Platform& platform);

// Whether a spacer at rest whose right edge stands at `rightEdgeX` can sort the items: its right
// edge on the bar, right of its left limit, and left of the program's own icon, which must stay
// rightmost.
bool spacerEdgeWithinReach(double rightEdgeX, const MenuBarGeometry& geometry, const Rect& ownIcon);

// The preferred position (distance from the screen's right edge) that puts the spacer's right
// edge against the own icon's left edge.
double positionLeftOfOwnIcon(const MenuBarGeometry& geometry, const Rect& ownIcon);

// Before the spacer is created: when no place is stored, or the stored one is not within reach on
// this screen, stores the place immediately left of the own icon. Nothing is stored when the own
// icon cannot be seen.
void keepStoredSpacerPositionWithinReach(const Platform& platform);

}  // namespace wrenfold

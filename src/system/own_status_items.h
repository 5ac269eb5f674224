#pragma once

#include <functional>
#include <memory>

#include "model/own_status_items.h"
#include "platform/platform.h"

namespace wrenfold {

inline constexpr char kStatusItemToolTip[] =
    "Wrenfold · Menu Bar Organizer & Preset Manager (Left-click: Studio · Right-click: Quick Menu)";

// The positions written at every launch: the own item returns next to Control Center, and the
// spacer keeps whatever place the last apply gave it.
void writeLaunchPositions(Preferences& preferences);

// The program's icon in the menu bar; `clicked` hears which button released over it.
std::shared_ptr<StatusItem> createOwnStatusItem(StatusBar& statusBar,
                                                std::function<void(MouseButton)> clicked);

// The invisible spacer at rest, which the apply widens to hide what lies left of it.
std::shared_ptr<StatusItem> createSpacer(StatusBar& statusBar);

}  // namespace wrenfold

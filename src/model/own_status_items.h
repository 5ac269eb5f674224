#pragma once

#include <string>
#include <string_view>

namespace wrenfold {

// The program's two status items. Each is created with its autosave name, and the window list
// titles its window so; the menu bar stores each item's place under the position key.
inline constexpr std::string_view kOwnItemAutosaveName = "WrenfoldStatusItem";
inline constexpr std::string_view kSpacerAutosaveName = "WrenfoldHiddenSpacerItem";
inline constexpr std::string_view kOwnItemPositionKey =
    "NSStatusItem Preferred Position WrenfoldStatusItem";
inline constexpr std::string_view kSpacerPositionKey =
    "NSStatusItem Preferred Position WrenfoldHiddenSpacerItem";

// The spacer at rest, showing every item, and widened to push every item left of it off the
// screen, whatever the screen's width.
inline constexpr double kSpacerRestLength = 18.0;
inline constexpr double kSpacerHidingLength = 10000.0;

}  // namespace wrenfold

#pragma once

#include <vector>

#include "platform/geometry.h"
#include "platform/platform.h"
#include "platform/workspace.h"

namespace wrenfold {

// Where status items can stand on the main screen. Every threshold of the scan and the apply is
// measured from these, never from the size of one display.
struct MenuBarGeometry {
  Rect screen{0, 0, 1920.0, 1080.0};  // the main screen's frame; this when there is none
  // Status items stand right of this x: the camera housing's right edge, else the end of the
  // frontmost application's menus, else (neither readable) the screen's left edge, so that only
  // the window server's own on-screen flag decides.
  double leftLimit = 0;
  bool hasCameraHousing = false;

  // Whether a frame starting at `minX` stands in the part of the menu bar that shows status items.
  bool showsAt(double minX) const { return minX >= leftLimit && minX < screen.maxX(); }
};

// Reads the screen, and the frontmost application's menus through Accessibility when there is no
// camera housing. `running` is the running-application list when the caller has it already.
MenuBarGeometry readMenuBarGeometry(const Platform& platform,
                                    const std::vector<RunningApplication>& running);
MenuBarGeometry readMenuBarGeometry(const Platform& platform);

}  // namespace wrenfold

#pragma once

#include <QApplication>
#include <memory>

namespace wrenfold {

// Whether this machine offers a display for windows (an X11 or Wayland session).
bool hasDisplay();

// Draws windows without a display when none is available and the user chose no Qt platform.
void useOffscreenWithoutDisplay();

// Qt's offscreen platform reports every window feature it lacks, and Qt the missing runtime
// directory of a session without a desktop: neither concerns a user. Exactly those messages
// are dropped; every other one is printed as before.
void dropHeadlessNoise();

// Hands the memory the allocator holds free back to the system. Once a window of many widgets
// is gone, most of the pages it used sit free inside the heap, still counted as the program's.
void giveFreeMemoryBack();

// Command-line programs have no application object of their own: a command that draws, or
// waits on the network, makes one for its run. Absent when one exists already.
std::unique_ptr<QApplication> applicationForCommand();

}  // namespace wrenfold

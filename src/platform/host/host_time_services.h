#pragma once

#include "platform/time.h"

namespace wrenfold::host {

// Real time for the simulated Mac and the program on it: the Qt event loop, real threads and
// the system clock. Call on the thread that runs the Qt event loop.
TimeServices hostTimeServices();

}  // namespace wrenfold::host

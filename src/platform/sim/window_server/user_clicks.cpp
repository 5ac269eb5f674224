#include "platform/sim/window_server/user_clicks.h"

namespace wrenfold::sim {

void noteUserClick(SimulatedMac& mac) {
  mac.notificationCenter().deliver(kUserLeftMouseDown, *mac.time().mainQueue);
}

}  // namespace wrenfold::sim

#include "platform/host/host_clock.h"

#include <chrono>
#include <thread>

namespace wrenfold::host {

Seconds HostClock::now() { return std::chrono::system_clock::now().time_since_epoch(); }

void HostClock::sleep(Seconds duration) { std::this_thread::sleep_for(duration); }

}  // namespace wrenfold::host

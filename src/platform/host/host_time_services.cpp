#include "platform/host/host_time_services.h"

#include <memory>

#include "platform/host/host_background.h"
#include "platform/host/host_clock.h"
#include "platform/host/host_main_queue.h"

namespace wrenfold::host {

TimeServices hostTimeServices() {
  return TimeServices{std::make_shared<HostMainQueue>(), std::make_shared<HostBackground>(),
                      std::make_shared<HostClock>()};
}

}  // namespace wrenfold::host

#include "platform/sim/simulated_platform.h"

#include "platform/sim/sim_accessibility.h"
#include "platform/sim/sim_date_formatting.h"
#include "platform/sim/sim_preferences.h"
#include "platform/sim/sim_status_bar.h"
#include "platform/sim/sim_synthetic_input.h"
#include "platform/sim/sim_window_images.h"
#include "platform/sim/sim_window_list.h"

namespace wrenfold::sim {

Platform makeSimulatedPlatform(const std::shared_ptr<SimulatedMac>& mac) {
  Platform platform;
  platform.files = std::shared_ptr<FileSystem>(mac, &mac->files());
  platform.accessibility = std::make_shared<SimAccessibility>(mac);
  platform.preferences = std::make_shared<SimPreferences>(mac);
  platform.windowList = std::make_shared<SimWindowList>(mac);
  platform.windowImages = std::make_shared<SimWindowImages>(mac);
  platform.input = std::make_shared<SimSyntheticInput>(mac);
  platform.statusBar = std::make_shared<SimStatusBar>(mac);
  platform.mainQueue = mac->time().mainQueue;
  platform.background = mac->time().background;
  platform.clock = mac->time().clock;
  platform.dateFormatting = std::make_shared<SimDateFormatting>(mac);
  return platform;
}

}  // namespace wrenfold::sim

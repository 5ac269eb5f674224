#include "platform/sim/simulated_platform.h"

#include "platform/sim/files/sim_preferences.h"
#include "platform/sim/processes/sim_workspace.h"
#include "platform/sim/sim_date_formatting.h"
#include "platform/sim/sim_login_item.h"
#include "platform/sim/sim_notifications.h"
#include "platform/sim/sim_user_interface.h"
#include "platform/sim/tools/sim_external_tools.h"
#include "platform/sim/window_server/sim_accessibility.h"
#include "platform/sim/window_server/sim_status_bar.h"
#include "platform/sim/window_server/sim_synthetic_input.h"
#include "platform/sim/window_server/sim_window_images.h"
#include "platform/sim/window_server/sim_window_list.h"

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
  platform.workspace = std::make_shared<SimWorkspace>(mac);
  platform.tools = std::make_shared<SimExternalTools>(mac);
  platform.loginItem = std::make_shared<SimLoginItem>(mac);
  platform.notifications = std::make_shared<SimNotifications>(mac);
  platform.userInterface = std::make_shared<SimUserInterface>(mac);
  platform.mainQueue = mac->time().mainQueue;
  platform.background = mac->time().background;
  platform.clock = mac->time().clock;
  platform.dateFormatting = std::make_shared<SimDateFormatting>(mac);
  return platform;
}

}  // namespace wrenfold::sim

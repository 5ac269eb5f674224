#pragma once

#include <memory>

#include "platform/accessibility.h"
#include "platform/date_formatting.h"
#include "platform/external_tools.h"
#include "platform/file_system.h"
#include "platform/login_item.h"
#include "platform/network.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/status_bar.h"
#include "platform/synthetic_input.h"
#include "platform/time.h"
#include "platform/user_interface.h"
#include "platform/window_list.h"
#include "platform/workspace.h"

namespace wrenfold {

// Every service of the Mac the logic may use. The composition root fills each member the program
// will use (a command that never checks for updates runs without a network); the logic never
// learns which implementation stands behind it. Each service says which threads may call it,
// what a call blocks on and what it answers on failure. Services are called on the main thread
// unless they say otherwise; the only other thread is an apply's background task, which runs
// with a copy of this struct, so any service may be destroyed on that thread.
struct Platform {
  std::shared_ptr<WindowList> windowList;
  std::shared_ptr<WindowImages> windowImages;
  std::shared_ptr<Accessibility> accessibility;
  std::shared_ptr<SyntheticInput> input;
  std::shared_ptr<StatusBar> statusBar;
  std::shared_ptr<Workspace> workspace;
  std::shared_ptr<Preferences> preferences;
  std::shared_ptr<ExternalTools> tools;
  std::shared_ptr<FileSystem> files;
  std::shared_ptr<LoginItem> loginItem;
  std::shared_ptr<Notifications> notifications;
  std::shared_ptr<Network> network;
  std::shared_ptr<UserInterface> userInterface;
  std::shared_ptr<MainQueue> mainQueue;
  std::shared_ptr<Background> background;
  std::shared_ptr<Clock> clock;
  std::shared_ptr<DateFormatting> dateFormatting;
};

}  // namespace wrenfold

#pragma once

#include "platform/login_item.h"

namespace wrenfold {

// The "Launch at login" switch: registers or unregisters the program as a login item, errors
// aside, and answers what the service then reports: on exactly when it is enabled.
bool setLaunchAtLogin(LoginItem& loginItem, bool on);

bool isLaunchAtLoginOn(LoginItem& loginItem);

}  // namespace wrenfold

#include "system/launch_at_login.h"

namespace wrenfold {

bool setLaunchAtLogin(LoginItem& loginItem, bool on) {
  if (on) {
    loginItem.registerItem();
  } else {
    loginItem.unregisterItem();
  }
  return isLaunchAtLoginOn(loginItem);
}

bool isLaunchAtLoginOn(LoginItem& loginItem) {
  return loginItem.status() == LoginItemStatus::enabled;
}

}  // namespace wrenfold

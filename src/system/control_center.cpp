#include "system/control_center.h"

#include "base/system_items.h"

namespace wrenfold {
void writeDefaults(ExternalTools& tools, const std::vector<std::string>& arguments) {
  tools.runAndWait("/usr/bin/defaults", arguments);
}

void writeControlCenterModuleVisibility(ExternalTools& tools, const std::string& moduleKey,
                                        bool visible) {
  const std::string flag = visible ? "true" : "false";
  writeDefaults(tools, {"-currentHost", "write", std::string(kControlCenterBundleId), moduleKey,
                        "-int", visible ? "18" : "8"});
  writeDefaults(tools, {"write", std::string(kControlCenterBundleId),
                        "NSStatusItem Visible " + moduleKey, "-bool", flag});
  writeDefaults(tools, {"write", std::string(kControlCenterBundleId),
                        "NSStatusItem VisibleCC " + moduleKey, "-bool", flag});
  tools.runAndWait("/usr/bin/killall", {"ControlCenter"});
}

}  // namespace wrenfold

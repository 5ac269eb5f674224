#include "system/control_center.h"

namespace wrenfold {
namespace {

constexpr char kControlCenterDomain[] = "com.apple.controlcenter";

}  // namespace

void writeDefaults(ExternalTools& tools, const std::vector<std::string>& arguments) {
  tools.runAndWait("/usr/bin/defaults", arguments);
}

void writeControlCenterModuleVisibility(ExternalTools& tools, const std::string& moduleKey,
                                        bool visible) {
  const std::string flag = visible ? "true" : "false";
  writeDefaults(tools, {"-currentHost", "write", kControlCenterDomain, moduleKey, "-int",
                        visible ? "18" : "8"});
  writeDefaults(tools, {"write", kControlCenterDomain, "NSStatusItem Visible " + moduleKey,
                        "-bool", flag});
  writeDefaults(tools, {"write", kControlCenterDomain, "NSStatusItem VisibleCC " + moduleKey,
                        "-bool", flag});
  tools.runAndWait("/usr/bin/killall", {"ControlCenter"});
}

}  // namespace wrenfold

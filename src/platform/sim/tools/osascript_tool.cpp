#include "platform/sim/tools/osascript_tool.h"

#include <algorithm>

#include "base/ascii_case.h"
#include "platform/sim/tools/login_item_script.h"
#include "platform/sim/world_events.h"

namespace wrenfold::sim {
namespace {

bool isNamedIn(const LoginItemEntry& item, const std::vector<std::string>& names) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
    return equalsIgnoringAsciiCase(item.name, name);
  });
}

}  // namespace

int runOsascript(World& world, const std::vector<std::string>& arguments, double now) {
  const auto names = arguments.size() == 2 && arguments[0] == "-e"
                         ? parseLoginItemDeleteScript(arguments[1])
                         : std::nullopt;
  if (!names) {
    logEvent(world, now, "osascript-refused", arguments);
    return 1;
  }
  std::erase_if(world.loginItems, [&](const LoginItemEntry& item) {
    if (!isNamedIn(item, *names)) {
      return false;
    }
    logEvent(world, now, "login-item-deleted", {item.name, item.path});
    return true;
  });
  return 0;
}

}  // namespace wrenfold::sim

#include "system/holistic_disable.h"

#include "system/app_bundle.h"
#include "system/control_center.h"
#include "system/item_processes.h"
#include "system/launch_agents.h"
#include "system/login_item_removal.h"

namespace wrenfold {
namespace {

constexpr char kInputMenuDomain[] = "com.apple.TextInputMenu";

}  // namespace

void turnOffInputMenu(ExternalTools& tools) {
  writeDefaults(tools, {"write", kInputMenuDomain, "visible", "-bool", "false"});
  writeDefaults(tools, {"-currentHost", "write", kInputMenuDomain, "visible", "-bool", "false"});
  tools.runAndWait("/usr/bin/killall", {"TextInputMenuAgent"});
}

AutoStartRemoval removeAutoStartAndQuit(const Platform& platform, const MenuBarItemFields& item,
                                        const MenuBarItemProvenance& provenance) {
  const auto& bundle = provenance.topLevelAppURL;
  deleteLoginItems(*platform.tools,
                   bundle ? deletingPathExtension(lastPathComponent(*bundle)) : item.appName,
                   item.appName);

  const std::uint32_t userId = platform.workspace->currentUserIdentifier();
  const std::string home = platform.files->homeDirectory();
  AutoStartRemoval removal;
  for (const std::string& agent : provenance.matchingLaunchAgents) {
    bootOutLaunchAgent(*platform.tools, userId, agent);
    if (!isSameOrInside(agent, home)) {
      continue;
    }
    auto& outcome =
        platform.files->trashItem(agent) ? removal.trashedAgents : removal.untrashedAgents;
    outcome.push_back(lastPathComponent(agent));
  }

  askApplicationsToQuit(
      *platform.workspace,
      runningApplicationsOfItem(*platform.workspace, item, bundle, ProcessLocation::bundle));
  return removal;
}

}  // namespace wrenfold

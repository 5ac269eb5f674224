#include "shell/core/single_instance.h"

#include <vector>

#include "model/item_key.h"

namespace wrenfold {
namespace {

std::vector<RunningApplication> otherInstances(Workspace& workspace) {
  const std::int32_t self = workspace.currentProcessIdentifier();
  std::vector<RunningApplication> others;
  for (const RunningApplication& app :
       workspace.runningApplications(std::string(kWrenfoldBundleId))) {
    if (app.processIdentifier != self && !app.isTerminated) others.push_back(app);
  }
  return others;
}

}  // namespace

InstanceOutcome settleSingleInstance(const Platform& platform) {
  const std::vector<RunningApplication> others = otherInstances(*platform.workspace);
  if (others.empty()) return InstanceOutcome::onlyInstance;
  if (!platform.accessibility->isProcessTrusted()) {
    platform.notifications->post(kActivateWindowNotification);
    for (const RunningApplication& other : others) {
      platform.workspace->activate(other.processIdentifier, kActivateAllWindowsIgnoringOtherApps);
    }
    return InstanceOutcome::handedOver;
  }
  for (const RunningApplication& other : others) {
    platform.workspace->forceTerminate(other.processIdentifier);
  }
  return InstanceOutcome::replacedOthers;
}

}  // namespace wrenfold

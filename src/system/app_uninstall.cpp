#include "system/app_uninstall.h"

#include <algorithm>

#include "system/app_bundle.h"
#include "system/item_processes.h"
#include "system/launch_agents.h"
#include "system/login_item_removal.h"

namespace wrenfold {
namespace {

constexpr char kBullet[] = "  \u2022 ";

bool isOrdinaryName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

void appendGroup(std::vector<std::string>& lines, const std::string& heading,
                 const std::vector<std::string>& paths) {
  lines.push_back(heading);
  for (const std::string& path : paths) {
    lines.push_back(kBullet + path);
  }
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += (text.empty() ? "" : "\n") + line;
  }
  return text;
}

}  // namespace

UninstallPlan planUninstall(FileSystem& files, const MenuBarItemFields& item,
                            const MenuBarItemProvenance& provenance) {
  UninstallPlan plan;
  plan.bundlePath = provenance.topLevelAppURL.value_or("");
  plan.applicationName = deletingPathExtension(lastPathComponent(plan.bundlePath));
  plan.launchAgents = provenance.matchingLaunchAgents;
  plan.supportFiles = findSupportFiles(files, item.bundleId, plan.applicationName);
  return plan;
}

std::vector<std::string> findSupportFiles(FileSystem& files, const std::string& bundleId,
                                          const std::string& applicationName) {
  const std::string library = files.homeDirectory() + "/Library/";
  std::vector<std::string> candidates;
  for (const std::string& name : {bundleId, applicationName}) {
    if (isOrdinaryName(name)) {
      candidates.push_back(library + "Application Support/" + name);
    }
  }
  for (const std::string& name : {bundleId, applicationName}) {
    if (isOrdinaryName(name)) {
      candidates.push_back(library + "Caches/" + name);
    }
  }
  if (isOrdinaryName(bundleId)) {
    candidates.push_back(library + "Preferences/" + bundleId + ".plist");
    candidates.push_back(library + "Saved Application State/" + bundleId + ".savedState");
  }
  std::vector<std::string> found;
  for (const std::string& candidate : candidates) {
    if (files.fileExists(candidate) && std::ranges::find(found, candidate) == found.end()) {
      found.push_back(candidate);
    }
  }
  return found;
}

AlertRequest uninstallConfirmation(const UninstallPlan& plan) {
  std::vector<std::string> lines;
  appendGroup(lines, "App Bundle to Move to Trash:", {plan.bundlePath});
  if (!plan.launchAgents.empty()) {
    appendGroup(lines, "\nLaunchAgents to Unload & Move to Trash:", plan.launchAgents);
  }
  if (!plan.supportFiles.empty()) {
    appendGroup(lines, "\nApp Support, Caches & Preferences:", plan.supportFiles);
  }
  lines.push_back(
      "\nAll items are moved to your macOS Trash so nothing is permanently lost if you ever need "
      "to restore them.");

  AlertRequest request;
  request.style = AlertStyle::warning;
  request.messageText =
      "Uninstall " + lastPathComponent(plan.bundlePath) + " & Stop Background Processes?";
  request.informativeText = joinLines(lines);
  request.buttonTitles = {"Move to Trash & Uninstall", "Cancel"};
  if (!plan.supportFiles.empty()) {
    request.suppressionTitle = "Also move Application Support, Caches & Preferences to Trash (" +
                               std::to_string(plan.supportFiles.size()) + " items)";
    request.suppressionChecked = true;
  }
  return request;
}

std::vector<RunningApplication> stopApplication(const Platform& platform,
                                                const MenuBarItemFields& item,
                                                const UninstallPlan& plan) {
  deleteLoginItems(*platform.tools, plan.applicationName, item.appName);
  const std::uint32_t userId = platform.workspace->currentUserIdentifier();
  for (const std::string& agent : plan.launchAgents) {
    bootOutLaunchAgent(*platform.tools, userId, agent);
    platform.files->trashItem(agent);
  }
  auto stopped = runningApplicationsOfItem(*platform.workspace, item, plan.bundlePath,
                                           ProcessLocation::bundleOrExecutable);
  askApplicationsToQuit(*platform.workspace, stopped);
  return stopped;
}

bool removeApplicationFiles(const Platform& platform,
                            const std::vector<RunningApplication>& stopped,
                            const UninstallPlan& plan, bool includeSupportFiles) {
  forceQuitSurvivors(*platform.workspace, stopped);
  // An uninstall run again after it was cut short finds the bundle gone already; that part of
  // the job is done.
  FileSystem& files = *platform.files;
  const bool bundleMoved =
      files.trashItem(plan.bundlePath).has_value() ||
      (!files.fileExists(plan.bundlePath) && !files.isSymbolicLink(plan.bundlePath));
  if (includeSupportFiles) {
    for (const std::string& file : plan.supportFiles) {
      platform.files->trashItem(file);
    }
  }
  return bundleMoved;
}

}  // namespace wrenfold

#include "system/app_uninstall.h"

#include <algorithm>

#include "base/byte_count.h"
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

// A group container is named after the application when its identifier is one or more whole
// dot-separated parts of the name: "TEAM.com.vendor.app", "group.com.vendor.app".
bool namesGroupContainerOf(const std::string& name, const std::string& bundleId) {
  return ("." + name + ".").find("." + bundleId + ".") != std::string::npos;
}

std::vector<std::string> groupContainersOf(FileSystem& files, const std::string& library,
                                           const std::string& bundleId) {
  auto entries =
      files.contentsOfDirectory(library + "Group Containers").value_or(std::vector<std::string>{});
  std::ranges::sort(entries);
  std::erase_if(entries, [&](const std::string& entry) {
    return !namesGroupContainerOf(lastPathComponent(entry), bundleId);
  });
  return entries;
}

// Quoted for a shell, whatever the path holds.
std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

std::string withSize(const UninstallPlan& plan, const std::string& path) {
  const auto size = plan.sizes.find(path);
  return size == plan.sizes.end() ? path : path + " (" + byteCountText(size->second) + ")";
}

void appendGroup(std::vector<std::string>& lines, const std::string& heading,
                 const std::vector<std::string>& paths, const UninstallPlan& plan) {
  lines.push_back(heading);
  for (const std::string& path : paths) {
    lines.push_back(kBullet + withSize(plan, path));
  }
}

void appendLaunchDaemons(std::vector<std::string>& lines, const UninstallPlan& plan) {
  lines.push_back(
      "\nLaunchDaemons (they run as root and stay; an administrator removes each with the "
      "command under it):");
  for (const std::string& daemon : plan.launchDaemons) {
    const std::string quoted = shellQuoted(daemon);
    lines.push_back(kBullet + withSize(plan, daemon));
    lines.push_back("    sudo launchctl bootout system " + quoted + " && sudo mv " + quoted +
                    " ~/.Trash/");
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
  plan.launchDaemons = findMatchingLaunchDaemons(files, item, provenance.topLevelAppURL);
  for (const auto* group : {&plan.launchAgents, &plan.supportFiles, &plan.launchDaemons}) {
    for (const std::string& path : *group) {
      if (const auto size = files.totalSize(path)) plan.sizes[path] = *size;
    }
  }
  if (const auto size = files.totalSize(plan.bundlePath)) plan.sizes[plan.bundlePath] = *size;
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
    candidates.push_back(library + "Containers/" + bundleId);
    std::ranges::copy(groupContainersOf(files, library, bundleId), std::back_inserter(candidates));
    candidates.push_back(library + "HTTPStorages/" + bundleId);
  }
  for (const std::string& name : {bundleId, applicationName}) {
    if (isOrdinaryName(name)) {
      candidates.push_back(library + "Logs/" + name);
    }
  }
  if (isOrdinaryName(bundleId)) {
    candidates.push_back(library + "WebKit/" + bundleId);
    candidates.push_back(library + "Cookies/" + bundleId + ".binarycookies");
    candidates.push_back(library + "Application Scripts/" + bundleId);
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
  appendGroup(lines, "App Bundle to Move to Trash:", {plan.bundlePath}, plan);
  if (!plan.launchAgents.empty()) {
    appendGroup(lines, "\nLaunchAgents to Unload & Move to Trash:", plan.launchAgents, plan);
  }
  if (!plan.supportFiles.empty()) {
    appendGroup(lines, "\nApp Support, Caches & Preferences:", plan.supportFiles, plan);
  }
  if (!plan.launchDaemons.empty()) {
    appendLaunchDaemons(lines, plan);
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

UninstallOutcome removeApplicationFiles(const Platform& platform,
                                        const std::vector<RunningApplication>& stopped,
                                        const UninstallPlan& plan, bool includeSupportFiles) {
  forceQuitSurvivors(*platform.workspace, stopped);
  FileSystem& files = *platform.files;
  const auto stillThere = [&](const std::string& path) {
    return files.fileExists(path) || files.isSymbolicLink(path);
  };
  UninstallOutcome outcome;
  // An uninstall run again after it was cut short finds the bundle gone already; that part of
  // the job is done.
  outcome.bundleMoved =
      files.trashItem(plan.bundlePath).has_value() || !stillThere(plan.bundlePath);
  std::ranges::copy_if(plan.launchAgents, std::back_inserter(outcome.leftInPlace), stillThere);
  if (includeSupportFiles) {
    for (const std::string& file : plan.supportFiles) {
      files.trashItem(file);
    }
    std::ranges::copy_if(plan.supportFiles, std::back_inserter(outcome.leftInPlace), stillThere);
  }
  return outcome;
}

}  // namespace wrenfold

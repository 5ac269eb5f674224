#include "capture/app_icon_cache.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "base/ascii_case.h"

namespace wrenfold {
namespace {

constexpr std::array<std::string_view, 5> kDrawnWithSymbol = {
    "com.ilsen.displays", "noteweir", "com.apple.controlcenter", "com.apple.spotlight",
    "com.apple.systemuiserver"};

}  // namespace

bool isDrawnWithSymbol(std::string_view bundleId) {
  return std::ranges::any_of(kDrawnWithSymbol, [&](std::string_view needle) {
    return containsIgnoringAsciiCase(bundleId, needle);
  });
}

AppIconCache::AppIconCache(std::shared_ptr<Workspace> workspace, std::shared_ptr<FileSystem> files)
    : workspace_(std::move(workspace)), files_(std::move(files)) {}

std::shared_ptr<const Image> AppIconCache::fastAppIcon(std::int32_t pid) {
  if (pid < 1) return nullptr;
  if (auto cached = cachedProcessIcons_.find(pid); cached != cachedProcessIcons_.end()) {
    return cached->second;
  }
  std::shared_ptr<const Image> icon = lookUp(pid);
  if (icon) cachedProcessIcons_[pid] = icon;
  return icon;
}

void AppIconCache::forgetExitedProcesses(const std::vector<RunningApplication>& running) {
  std::unordered_set<std::int32_t> runningPids;
  runningPids.reserve(running.size());
  for (const RunningApplication& app : running) runningPids.insert(app.processIdentifier);
  std::erase_if(cachedProcessIcons_,
                [&runningPids](const auto& entry) { return !runningPids.contains(entry.first); });
}

std::shared_ptr<const Image> AppIconCache::lookUp(std::int32_t pid) {
  const std::optional<RunningApplication> app = workspace_->runningApplication(pid);
  if (!app || isDrawnWithSymbol(app->bundleIdentifier.value_or(""))) return nullptr;
  if (app->bundlePath && bundleDeclaresNoIcon(*app->bundlePath)) return nullptr;
  std::optional<Image> icon = workspace_->applicationIcon(pid);
  if (!icon) return nullptr;
  return std::make_shared<const Image>(std::move(*icon));
}

// A bundle that cannot be read, or has no information dictionary, declares nothing either way.
bool AppIconCache::bundleDeclaresNoIcon(const std::string& bundlePath) {
  const auto info = files_->readPropertyListDictionary(bundlePath + "/Contents/Info.plist");
  return info && !info->contains("CFBundleIconFile") && !info->contains("CFBundleIconName");
}

}  // namespace wrenfold

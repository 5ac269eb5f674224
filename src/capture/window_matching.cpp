#include "capture/window_matching.h"

#include <cmath>
#include <functional>

#include "model/ascii_case.h"
#include "model/item_key.h"

namespace wrenfold {
namespace {

using WindowTest = std::function<bool(const Layer25Win&)>;

// The indices of the unclaimed windows, in window-list order.
std::vector<std::size_t> unclaimedWindows(const std::vector<Layer25Win>& windows,
                                          const std::unordered_set<std::uint32_t>& claimed) {
  std::vector<std::size_t> indices;
  for (std::size_t index = 0; index < windows.size(); ++index) {
    if (!claimed.contains(windows[index].wid)) indices.push_back(index);
  }
  return indices;
}

std::optional<std::size_t> firstWindow(const std::vector<Layer25Win>& windows,
                                       const std::vector<std::size_t>& candidates,
                                       const WindowTest& test) {
  for (std::size_t index : candidates) {
    if (test(windows[index])) return index;
  }
  return std::nullopt;
}

// Among the windows that pass the test and lie within 22 points, the nearest; the earlier one
// on a tie.
std::optional<std::size_t> nearestWindow(const std::vector<Layer25Win>& windows,
                                         const std::vector<std::size_t>& candidates, double x,
                                         const WindowTest& test) {
  std::optional<std::size_t> nearest;
  double nearestDistance = 0;
  for (std::size_t index : candidates) {
    double distance = std::abs(windows[index].x - x);
    if (distance > 22.0 || !test(windows[index])) continue;
    if (!nearest || distance < nearestDistance) {
      nearest = index;
      nearestDistance = distance;
    }
  }
  return nearest;
}

bool contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// The rule of the child's application, when it has one; absent when no special rule applies.
std::optional<WindowTest> specialRule(const ChildForMatching& child) {
  const std::string& bundleId = child.bundleId;
  if (bundleId == kControlCenterBundleId && child.ccKey) {
    std::string name = *child.ccKey == "ControlCenter" ? "BentoBox-0" : *child.ccKey;
    return [name](const Layer25Win& window) { return window.name == name; };
  }
  if (bundleId == "org.hammerspoon.Hammerspoon" &&
      (child.width > 65.0 || contains(asciiLowercased(child.title), "cpu"))) {
    return [](const Layer25Win& window) { return window.name == "quiver"; };
  }
  if (bundleId == "com.ameba.SwiftBar") {
    return [](const Layer25Win& window) {
      std::string name = asciiLowercased(window.name);
      return contains(name, "swiftbar") || contains(name, "murmur");
    };
  }
  if (bundleId == "com.ilsen.displays") {
    return [](const Layer25Win& window) { return window.name == "DisplaysStatusItem"; };
  }
  if (bundleId == "com.1password.1password") {
    return [](const Layer25Win& window) { return contains(window.name, "bb3cc23c"); };
  }
  if (bundleId == "org.videolan.vlc") {
    return [](const Layer25Win& window) { return window.name == "statusBarItem"; };
  }
  return std::nullopt;
}

bool identityCacheFallbackAllowed(const std::string& bundleId) {
  return bundleId != kControlCenterBundleId && bundleId != "com.raycast.macos" &&
         bundleId != "org.hammerspoon.Hammerspoon";
}

std::optional<std::size_t> generalRule(const ChildForMatching& child,
                                       const std::vector<Layer25Win>& windows,
                                       const std::vector<std::size_t>& candidates,
                                       const WindowIdentityMap& identities) {
  auto bySize = nearestWindow(windows, candidates, child.x, [&](const Layer25Win& window) {
    return std::abs(window.w - child.width) <= 22.0;
  });
  if (bySize || !identityCacheFallbackAllowed(child.bundleId)) return bySize;
  return firstWindow(windows, candidates, [&](const Layer25Win& window) {
    auto identity = identities.find(window.wid);
    return identity != identities.end() && identity->second.bundleId == child.bundleId;
  });
}

}  // namespace

WindowMatch matchWindowForChild(const ChildForMatching& child, const std::vector<Layer25Win>& windows,
                                const std::unordered_set<std::uint32_t>& claimed,
                                const WindowIdentityMap& identities) {
  const std::vector<std::size_t> candidates = unclaimedWindows(windows, claimed);

  if (child.bundleId == kWrenfoldBundleId) {
    // Only the program's own status item is an item; its spacer and anything else are not.
    auto own = firstWindow(windows, candidates, [&](const Layer25Win& window) {
      return window.name == kOwnStatusItemWindowTitle && std::abs(window.x - child.x) <= 45.0;
    });
    return own ? WindowMatch{own, false} : WindowMatch{std::nullopt, true};
  }
  if (child.bundleId == "com.raycast.macos") {
    auto extension = nearestWindow(windows, candidates, child.x, [](const Layer25Win& window) {
      return contains(window.name, "raycast") || contains(window.name, "obsidian") ||
             contains(window.name, "menu-bar");
    });
    if (extension) return {extension, false};
  } else if (auto rule = specialRule(child)) {
    if (auto special = firstWindow(windows, candidates, *rule)) return {special, false};
  }
  return {generalRule(child, windows, candidates, identities), false};
}

}  // namespace wrenfold

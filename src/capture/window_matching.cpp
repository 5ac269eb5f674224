#include "capture/window_matching.h"

#include <cmath>

#include "base/ascii_case.h"
#include "model/item_key.h"

namespace wrenfold {
namespace {

// How a special rule knows its application's window by the window's title. Every child of every
// application is matched against every window, so the rules are plain values, not closures that
// allocate.
enum class TitleTest { equals, contains, swiftBar, raycast };

struct TitleRule {
  TitleTest test = TitleTest::equals;
  std::string_view text;
};

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool titlePasses(const TitleRule& rule, const StatusItemWindow& window) {
  switch (rule.test) {
    case TitleTest::equals:
      return window.name == rule.text;
    case TitleTest::contains:
      return contains(window.name, rule.text);
    case TitleTest::swiftBar:
      return containsIgnoringAsciiCase(window.name, "swiftbar") ||
             containsIgnoringAsciiCase(window.name, "murmur");
    case TitleTest::raycast:
      return contains(window.name, "raycast") || contains(window.name, "obsidian") ||
             contains(window.name, "menu-bar");
  }
  return false;
}

// The first unclaimed window, in window-list order, that passes the test. The claim is looked
// up last: most windows fail the test long before.
template <typename WindowTest>
std::optional<std::size_t> firstWindow(const std::vector<StatusItemWindow>& windows,
                                       const std::unordered_set<std::uint32_t>& claimed,
                                       const WindowTest& test) {
  for (std::size_t index = 0; index < windows.size(); ++index) {
    if (test(windows[index]) && !claimed.contains(windows[index].wid)) return index;
  }
  return std::nullopt;
}

// Among the unclaimed windows that pass the test and lie within 22 points, the nearest; the
// earlier one on a tie.
template <typename WindowTest>
std::optional<std::size_t> nearestWindow(const std::vector<StatusItemWindow>& windows,
                                         const std::unordered_set<std::uint32_t>& claimed, double x,
                                         const WindowTest& test) {
  std::optional<std::size_t> nearest;
  double nearestDistance = 0;
  for (std::size_t index = 0; index < windows.size(); ++index) {
    const double distance = std::abs(windows[index].x - x);
    if (distance > 22.0 || (nearest && distance >= nearestDistance)) continue;
    if (!test(windows[index]) || claimed.contains(windows[index].wid)) continue;
    nearest = index;
    nearestDistance = distance;
  }
  return nearest;
}

// The rule of the child's application, when it has one; absent when no special rule applies.
std::optional<TitleRule> specialRule(const ChildForMatching& child) {
  const std::string_view bundleId = child.bundleId;
  if (bundleId == kControlCenterBundleId && child.ccKey) {
    return TitleRule{TitleTest::equals, *child.ccKey == "ControlCenter"
                                            ? std::string_view("BentoBox-0")
                                            : *child.ccKey};
  }
  if (bundleId == "org.hammerspoon.Hammerspoon" &&
      (child.width > 65.0 || containsIgnoringAsciiCase(child.title, "cpu"))) {
    return TitleRule{TitleTest::equals, "quiver"};
  }
  if (bundleId == "com.ameba.SwiftBar") return TitleRule{TitleTest::swiftBar, {}};
  if (bundleId == "com.ilsen.displays") return TitleRule{TitleTest::equals, "DisplaysStatusItem"};
  if (bundleId == "com.1password.1password") return TitleRule{TitleTest::contains, "bb3cc23c"};
  if (bundleId == "org.videolan.vlc") return TitleRule{TitleTest::equals, "statusBarItem"};
  return std::nullopt;
}

bool identityCacheFallbackAllowed(std::string_view bundleId) {
  return bundleId != kControlCenterBundleId && bundleId != "com.raycast.macos" &&
         bundleId != "org.hammerspoon.Hammerspoon";
}

std::optional<std::size_t> generalRule(const ChildForMatching& child,
                                       const std::vector<StatusItemWindow>& windows,
                                       const std::unordered_set<std::uint32_t>& claimed,
                                       const WindowIdentityMap& identities) {
  auto bySize = nearestWindow(windows, claimed, child.x, [&](const StatusItemWindow& window) {
    return std::abs(window.w - child.width) <= 22.0;
  });
  if (bySize || !identityCacheFallbackAllowed(child.bundleId)) return bySize;
  return firstWindow(windows, claimed, [&](const StatusItemWindow& window) {
    auto identity = identities.find(window.wid);
    return identity != identities.end() && identity->second.bundleId == child.bundleId;
  });
}

}  // namespace

WindowMatch matchWindowForChild(const ChildForMatching& child,
                                const std::vector<StatusItemWindow>& windows,
                                const std::unordered_set<std::uint32_t>& claimed,
                                const WindowIdentityMap& identities) {
  if (child.bundleId == kWrenfoldBundleId) {
    // Only the program's own status item is an item; its spacer and anything else are not.
    auto own = firstWindow(windows, claimed, [&](const StatusItemWindow& window) {
      return window.name == kOwnItemAutosaveName && std::abs(window.x - child.x) <= 45.0;
    });
    return own ? WindowMatch{own, false} : WindowMatch{std::nullopt, true};
  }
  if (child.bundleId == "com.raycast.macos") {
    const TitleRule extensionRule{TitleTest::raycast, {}};
    auto extension = nearestWindow(windows, claimed, child.x, [&](const StatusItemWindow& window) {
      return titlePasses(extensionRule, window);
    });
    if (extension) return {extension, false};
  } else if (auto rule = specialRule(child)) {
    auto special = firstWindow(windows, claimed, [&](const StatusItemWindow& window) {
      return titlePasses(*rule, window);
    });
    if (special) return {special, false};
  }
  return {generalRule(child, windows, claimed, identities), false};
}

}  // namespace wrenfold

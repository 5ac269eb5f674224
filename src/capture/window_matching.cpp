#include "capture/window_matching.h"

#include <cmath>

#include "base/ascii_case.h"
#include "model/item_key.h"

namespace wrenfold {
namespace {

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

bool acceptAny(const StatusItemWindow&) { return true; }

std::optional<std::size_t> generalRule(const ChildForMatching& child, WindowIndex& windows) {
  auto bySize = windows.nearest(child.x, [&](const StatusItemWindow& window) {
    return std::abs(window.w - child.width) <= 22.0;
  });
  if (bySize || !identityCacheFallbackAllowed(child.bundleId)) return bySize;
  return windows.firstKnownAs(child.bundleId);
}

}  // namespace

WindowMatch matchWindowForChild(const ChildForMatching& child, WindowIndex& windows) {
  if (child.bundleId == kWrenfoldBundleId) {
    // Only the program's own status item is an item; its spacer and anything else are not.
    auto own = windows.firstTitled(
        {TitleTest::equals, kOwnItemAutosaveName},
        [&](const StatusItemWindow& window) { return std::abs(window.x - child.x) <= 45.0; });
    return own ? WindowMatch{own, false} : WindowMatch{std::nullopt, true};
  }
  if (child.bundleId == "com.raycast.macos") {
    const TitleRule extensionRule{TitleTest::raycast, {}};
    auto extension = windows.nearest(child.x, [&](const StatusItemWindow& window) {
      return titlePasses(extensionRule, window);
    });
    if (extension) return {extension, false};
  } else if (auto rule = specialRule(child)) {
    if (auto special = windows.firstTitled(*rule, acceptAny)) return {special, false};
  }
  return {generalRule(child, windows), false};
}

}  // namespace wrenfold

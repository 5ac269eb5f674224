#include "capture/window_matching.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

namespace wrenfold {
namespace {

StatusItemWindow window(std::uint32_t wid, std::string name, double x, double w = 30) {
  StatusItemWindow made;
  made.wid = wid;
  made.name = std::move(name);
  made.x = x;
  made.w = w;
  return made;
}

CachedWindowIdentity knownAs(std::string_view bundleId) {
  CachedWindowIdentity identity;
  identity.bundleId = bundleId;
  return identity;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The window a child gets among these windows, as a list number (0 for none, -1 when the child
// is no item at all).
struct Case {
  const char* name;
  std::vector<StatusItemWindow> windows;
  std::unordered_set<std::uint32_t> claimed;
  WindowIdentityMap identities;
  ChildForMatching child;
  int expected;
};

int outcome(const WindowMatch& match, const std::vector<StatusItemWindow>& windows) {
  if (match.skipChild) return -1;
  return match.windowIndex ? static_cast<int>(windows[*match.windowIndex].wid) : 0;
}

TEST(WindowMatching, PicksTheWindowEachRuleNamesAsAWalkThroughTheListWould) {
  const std::string_view app = "com.example.app";
  const Case cases[] = {
      {"the nearer of two windows",
       {window(1, "", 120), window(2, "", 105)},
       {},
       {},
       {app, "", {}, 100, 30},
       2},
      {"the earlier of two equally near",
       {window(1, "", 110), window(2, "", 90), window(3, "", 110)},
       {},
       {},
       {app, "", {}, 100, 30},
       1},
      {"the earlier of two equally near, listed the other way",
       {window(2, "", 90), window(1, "", 110)},
       {},
       {},
       {app, "", {}, 100, 30},
       2},
      {"22 points away is near", {window(1, "", 122)}, {}, {}, {app, "", {}, 100, 30}, 1},
      {"a little more is not", {window(1, "", 122.001)}, {}, {}, {app, "", {}, 100, 30}, 0},
      {"a nearer window of another width is passed over",
       {window(1, "", 100, 60), window(2, "", 110, 30)},
       {},
       {},
       {app, "", {}, 100, 30},
       2},
      {"a claimed window is passed over",
       {window(1, "", 100), window(2, "", 110)},
       {1},
       {},
       {app, "", {}, 100, 30},
       2},
      {"a window whose x is no number is near nothing",
       {window(1, "", kNaN), window(2, "", 90)},
       {},
       {},
       {app, "", {}, 100, 30},
       2},
      {"a child whose x is no number is near nothing",
       {window(1, "", 100)},
       {},
       {},
       {"com.apple.controlcenter", "", {}, kNaN, 30},
       0},
      {"without a near window, the first known as the application",
       {window(1, "", 500), window(2, "", 600), window(3, "", 700), window(4, "", 800)},
       {2},
       {{1, knownAs("com.other")}, {2, knownAs(app)}, {3, knownAs(app)}, {4, knownAs(app)}},
       {app, "", {}, 100, 30},
       3},
      {"Control Center never falls back on what a window was",
       {window(1, "", 500)},
       {},
       {{1, knownAs("com.apple.controlcenter")}},
       {"com.apple.controlcenter", "", {}, 100, 30},
       0},
      {"a module's window by its title, the first unclaimed one",
       {window(1, "Battery", 100), window(2, "WiFi", 900), window(3, "WiFi", 100),
        window(4, "WiFi", 300)},
       {2},
       {},
       {"com.apple.controlcenter", "", "WiFi", 100, 30},
       3},
      {"Control Center's own module by its window's name",
       {window(1, "ControlCenter", 100), window(2, "BentoBox-0", 900)},
       {},
       {},
       {"com.apple.controlcenter", "", "ControlCenter", 100, 30},
       2},
      {"a title rule that finds nothing falls back on the nearest window",
       {window(1, "statusBarItems", 900), window(2, "", 100)},
       {},
       {},
       {"org.videolan.vlc", "", {}, 100, 30},
       2},
      {"the meter by its title only when it is wide",
       {window(1, "", 100, 80), window(2, "quiver", 900)},
       {},
       {},
       {"org.hammerspoon.Hammerspoon", "", {}, 100, 80},
       2},
      {"a narrow icon of the same application by its place",
       {window(1, "", 100, 30), window(2, "quiver", 900)},
       {},
       {},
       {"org.hammerspoon.Hammerspoon", "", {}, 100, 30},
       1},
      {"the nearest Raycast window, not a nearer window of another title",
       {window(1, "", 100), window(2, "raycastIcon", 115), window(3, "menu-bar-1", 85)},
       {},
       {},
       {"com.raycast.macos", "", {}, 100, 30},
       2},
      {"Raycast windows 23 points away are left to the general rule",
       {window(1, "raycastIcon", 123), window(2, "", 110)},
       {},
       {},
       {"com.raycast.macos", "", {}, 100, 30},
       2},
      {"the program's own item within 45 points, the first such",
       {window(1, "WrenfoldStatusItem", 146), window(2, "WrenfoldStatusItem", 140),
        window(3, "WrenfoldStatusItem", 60)},
       {},
       {},
       {"com.emberline.wrenfold", "", {}, 100, 24},
       2},
      {"any other element of the program is no item",
       {window(1, "WrenfoldHiddenSpacerItem", 100), window(2, "WrenfoldStatusItem", 200)},
       {},
       {},
       {"com.emberline.wrenfold", "", {}, 100, 24},
       -1},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    WindowIndex index(row.windows, row.claimed, row.identities);
    EXPECT_EQ(outcome(matchWindowForChild(row.child, index), row.windows), row.expected);
  }
}

// One index serves a whole scan while its claims grow: each answer skips what was claimed since.
TEST(WindowMatching, AnIndexHeedsClaimsMadeAfterItWasBuilt) {
  const std::vector<StatusItemWindow> windows = {window(1, "quiver", 100), window(2, "", 100),
                                                 window(3, "quiver", 400), window(4, "", 500)};
  const WindowIdentityMap identities = {{2, knownAs("com.example.app")},
                                        {4, knownAs("com.example.app")}};
  std::unordered_set<std::uint32_t> claimed;
  WindowIndex index(windows, claimed, identities);
  const ChildForMatching meter{"org.hammerspoon.Hammerspoon", "", {}, 100, 80};
  const ChildForMatching farAway{"com.example.app", "", {}, 2000, 30};
  const ChildForMatching nearFirst{"com.example.app", "", {}, 100, 30};

  std::vector<int> picked;
  for (const ChildForMatching& child : {meter, meter, farAway, nearFirst, farAway}) {
    const int wid = outcome(matchWindowForChild(child, index), windows);
    picked.push_back(wid);
    if (wid > 0) claimed.insert(static_cast<std::uint32_t>(wid));
  }

  EXPECT_EQ(picked, (std::vector<int>{1, 3, 2, 4, 0}));
}

}  // namespace
}  // namespace wrenfold

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "capture/wrenfold_menu_bar_image.h"
#include "model/wrenfold_config.h"
#include "store/wrenfold_store.h"
#include "support/simulated_mac_fixture.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::UnorderedElementsAreArray;

std::string macOnScreen(const std::string& screen, bool trusted, const std::string& installedApps,
                        const std::string& running, const std::string& statusItems,
                        const std::string& extra = "") {
  return R"({"screen": )" + screen + R"(, "accessibility": {"trusted": )" +
         std::string(trusted ? "true" : "false") + R"(}, "programPid": 700,
             "installedApps": [)" +
         installedApps + R"(], "applications": [)" + running + R"(], "statusItems": [)" +
         statusItems + "]" + extra + "}";
}

// A screen without a notch, wide enough for every item of these small menu bars.
std::string smallMac(bool trusted, const std::string& installedApps, const std::string& running,
                     const std::string& statusItems, const std::string& extra = "") {
  return macOnScreen(R"({"width": 1000, "notch": null, "appMenusEndX": 300})", trusted,
                     installedApps, running, statusItems, extra);
}

// Screens other than the default laptop's, and where each lets status items start.
struct ScreenCase {
  const char* screen;
  double width;
  double leftLimit;
};
const ScreenCase kNarrowWithLongMenus{R"({"width": 1024, "height": 768, "notch": null,
                                          "appMenusEndX": 520})",
                                      1024, 520};
const ScreenCase kNarrowWithShortMenus{R"({"width": 1024, "height": 768, "notch": null,
                                           "appMenusEndX": 300})",
                                       1024, 300};
const ScreenCase kWideNotched{R"({"width": 3840, "height": 2160,
                                  "notch": {"fromX": 1820, "toX": 2020}, "appMenusEndX": 900})",
                              3840, 2020};

// The frontmost application, whose menus bound the status items where there is no notch.
const char kFrontmostTool[] = R"({"bundlePath": "/Applications/Tool.app",
    "bundleId": "com.example.tool", "name": "Tool",
    "statusItems": [{"windowTitle": "ToolStatusItem", "length": 24}]})";

class ScanRulesTest : public testing::SimulatedMacFixture {
 protected:
  std::shared_ptr<WrenfoldStore> startStore() {
    auto store = WrenfoldStore::create(platform_);
    time_->advance(Seconds(1));
    return store;
  }

  sim::SimStatusItem& statusItem(sim::World& w, const std::string& windowTitle) {
    auto found =
        std::ranges::find(w.statusItems, std::optional<std::string>(windowTitle),
                          [](const sim::SimStatusItem& item) { return item.spec.windowTitle; });
    EXPECT_NE(found, w.statusItems.end()) << windowTitle;
    return *found;
  }

  sim::SimStatusItem statusItemNamed(const std::string& windowTitle) {
    return world([&](sim::World& w) { return statusItem(w, windowTitle); });
  }

  std::uint32_t windowOfApp(const std::string& bundleId) {
    return world([&](const sim::World& w) {
      auto app = std::ranges::find(w.applications, std::optional<std::string>(bundleId),
                                   [](const sim::SimApplication& a) { return a.app.bundleId; });
      auto item = std::ranges::find(w.statusItems, app->pid, &sim::SimStatusItem::ownerPid);
      return item->windowNumber;
    });
  }

  void reportPosition(const std::string& windowTitle, Point position) {
    world([&](sim::World& w) {
      statusItem(w, windowTitle).spec.axQuirks.reportedPosition = position;
    });
  }

  // Puts a window at `x` while the window server still calls it on screen, as it does for a
  // window under the application menus or the camera housing.
  void placeWindow(const std::string& windowTitle, double x) {
    world([&](sim::World& w) { statusItem(w, windowTitle).x = x; });
  }

  static std::vector<MenuBarItemRecord> accessibilityRecordsOf(const WrenfoldStore& store,
                                                               const std::string& bundleId) {
    std::vector<MenuBarItemRecord> found;
    for (const MenuBarItemRecord& item : store.items()) {
      if (item->bundleId == bundleId && item->axElement) found.push_back(item);
    }
    return found;
  }

  static const MenuBarItemRecord* recordOfWindow(const WrenfoldStore& store, std::uint32_t wid) {
    auto found = std::ranges::find(store.items(), wid,
                                   [](const MenuBarItemRecord& r) { return r->windowID; });
    return found == store.items().end() ? nullptr : &*found;
  }
};

TEST_F(ScanRulesTest, ChildrenOfOneApplicationCloserThanFourteenPointsAreOneItem) {
  const std::string tool =
      R"({"bundlePath": "/Applications/Tool.app", "bundleId": "com.example.tool",
      "name": "Tool", "statusItems": [{"windowTitle": "ToolA", "autosaveName": "ToolA"},
                                      {"windowTitle": "ToolB", "autosaveName": "ToolB"}]})";
  struct Case {
    double secondX;
    std::size_t records;
  };
  for (const Case& row : {Case{913, 1}, Case{914, 2}, Case{887, 1}, Case{886, 2}}) {
    SCOPED_TRACE(row.secondX);
    startMacOnEmptyDisk(
        smallMac(true, tool, R"({"pid": 610, "app": "com.example.tool"})",
                 R"({"owner": 610, "item": "ToolA"}, {"owner": 610, "item": "ToolB"})"));
    // Far from both windows, so neither child claims one and only the distance decides.
    reportPosition("ToolA", {900, 0});
    reportPosition("ToolB", {row.secondX, 0});

    auto store = startStore();

    EXPECT_EQ(accessibilityRecordsOf(*store, "com.example.tool").size(), row.records);
  }
}

TEST_F(ScanRulesTest, RaycastPairsOnlyWithAnExtensionWindowWithinTwentyTwoPoints) {
  const std::string raycast = R"({"bundlePath": "/Applications/Raycast.app",
      "bundleId": "com.raycast.macos", "name": "Raycast",
      "statusItems": [{"windowTitle": "com.raycast.extension.obsidianMenuBar", "length": 24,
                       "axQuirks": {"reportedSize": {"width": 80, "height": 24}}}]})";
  struct Case {
    double offset;
    bool paired;
  };
  for (const Case& row : {Case{22, true}, Case{-22, true}, Case{23, false}}) {
    SCOPED_TRACE(row.offset);
    startMacOnEmptyDisk(smallMac(true, raycast, R"({"pid": 620, "app": "com.raycast.macos"})",
                                 R"({"owner": 620, "item": "Item-0"})"));
    const sim::SimStatusItem window = statusItemNamed("com.raycast.extension.obsidianMenuBar");
    // The child reports a width far from its window's, so the general rule cannot pair them.
    reportPosition("com.raycast.extension.obsidianMenuBar", {window.x + row.offset, 0});

    auto store = startStore();

    auto records = accessibilityRecordsOf(*store, "com.raycast.macos");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->appName, row.paired ? "Obsidian (Raycast)" : "Raycast");
    EXPECT_EQ(records[0]->windowID, row.paired ? window.windowNumber : 0u);
  }
}

TEST_F(ScanRulesTest, AChildWithoutAPositionTakesItsWindowsX) {
  const std::string onePassword = R"({"bundlePath": "/Applications/1Password.app",
      "bundleId": "com.1password.1password", "name": "1Password",
      "statusItems": [{"windowTitle": "bb3cc23c-6950-4e96-8b40-850e09f46934"}]})";
  const std::string windowTitle = "bb3cc23c-6950-4e96-8b40-850e09f46934";
  struct Case {
    const char* name;
    std::optional<Point> reported;  // absent: the position cannot be read at all
    bool takesWindowX;
  };
  const Case cases[] = {
      {"reports (-1, 0)", Point{-1, 0}, true},
      {"position unreadable", std::nullopt, true},
      {"reports (-2, 0)", Point{-2, 0}, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    startMacOnEmptyDisk(smallMac(true, onePassword,
                                 R"({"pid": 630, "app": "com.1password.1password"})",
                                 R"({"owner": 630, "item": "Item-0"})"));
    world([&](sim::World& w) {
      auto& quirks = statusItem(w, windowTitle).spec.axQuirks;
      quirks.reportedPosition = row.reported;
      quirks.positionUnreadable = !row.reported;
    });
    const sim::SimStatusItem window = statusItemNamed(windowTitle);

    auto store = startStore();

    auto records = accessibilityRecordsOf(*store, "com.1password.1password");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->windowID, window.windowNumber);
    EXPECT_EQ(records[0]->x, row.takesWindowX ? window.x : row.reported->x);
    EXPECT_EQ(records[0]->isBehindNotchOrOffscreen, !row.takesWindowX);
  }
}

TEST_F(ScanRulesTest, TheBarsLeftLimitDecidesWhatIsBehindTheNotchOnEveryScreen) {
  const std::string apps = std::string(kFrontmostTool) + R"(,
      {"bundlePath": "/Applications/Mute.app", "bundleId": "com.example.mute", "name": "Mute",
       "accessibilityResponsive": false,
       "statusItems": [{"windowTitle": "MuteStatusItem", "length": 60}]},
      {"bundlePath": "/System/Library/CoreServices/ControlCenter.app",
       "bundleId": "com.apple.controlcenter", "name": "Control Center"})";
  const std::string running = R"({"pid": 390, "app": "com.apple.controlcenter"},
      {"pid": 610, "app": "com.example.tool", "isActive": true},
      {"pid": 620, "app": "com.example.mute"})";
  const std::string items = R"({"owner": 390, "item": "Battery"}, {"owner": 610},
                               {"owner": 620})";
  const std::string modules = R"(, "controlCenterModules": [
      {"key": "Battery", "item": {"length": 90, "axDescription": "Battery"}}])";
  struct Case {
    const char* name;
    ScreenCase screen;
    double x;
    bool behind;
  };
  const Case cases[] = {
      {"far under long menus", kNarrowWithLongMenus, 350, true},
      {"under long menus", kNarrowWithLongMenus, 500, true},
      {"where long menus end", kNarrowWithLongMenus, 520, false},
      {"right of short menus", kNarrowWithShortMenus, 340, false},
      {"left of a wide screen's camera housing", kWideNotched, 1000, true},
      {"right of a wide screen's camera housing", kWideNotched, 2020, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    startMacOnEmptyDisk(macOnScreen(row.screen.screen, true, apps, running, items, modules));
    // Each window answers Accessibility where it stands, except Mute's, which only the window
    // list shows; the widths keep the tool's item off the other windows.
    for (const char* window : {"Battery", "ToolStatusItem", "MuteStatusItem"}) {
      placeWindow(window, row.x);
    }

    auto store = startStore();

    EXPECT_EQ(store->screenWidth(), row.screen.width);
    EXPECT_EQ(store->menuBarGeometry().leftLimit, row.screen.leftLimit);
    for (const char* window : {"Battery", "ToolStatusItem", "MuteStatusItem"}) {
      SCOPED_TRACE(window);
      const MenuBarItemRecord* record =
          recordOfWindow(*store, statusItemNamed(window).windowNumber);
      ASSERT_NE(record, nullptr);
      EXPECT_EQ((*record)->x, row.x);
      EXPECT_EQ((*record)->isBehindNotchOrOffscreen, row.behind);
    }
    const auto listedBehind = std::ranges::count(store->behindNotchItems(),
                                                 std::string("com.apple.controlcenter::Battery"),
                                                 [](const MenuBarItemRecord& r) { return r->id; });
    EXPECT_EQ(listedBehind, row.behind ? 1 : 0);
  }
}

TEST_F(ScanRulesTest, TheProgramsOwnItemLeftOfTheLimitTakesItsWindowsX) {
  const std::string apps = std::string(kFrontmostTool) + R"(,
      {"bundlePath": "/Applications/Wrenfold.app", "bundleId": "com.emberline.wrenfold",
       "name": "Wrenfold"})";
  const std::string running = R"({"pid": 610, "app": "com.example.tool", "isActive": true},
                                 {"pid": 700, "app": "com.emberline.wrenfold"})";
  struct Case {
    const char* name;
    ScreenCase screen;
    double windowX;
    double childX;
    double recordX;
  };
  const Case cases[] = {
      {"under long menus", kNarrowWithLongMenus, 470, 490, 470},
      {"right of long menus", kNarrowWithLongMenus, 500, 530, 530},
      {"left of a wide screen's camera housing", kWideNotched, 1990, 2010, 1990},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    startMacOnEmptyDisk(macOnScreen(row.screen.screen, true, apps, running, R"({"owner": 610})"));
    auto ownItem = platform_.statusBar->createStatusItem(-1);
    ownItem->setAutosaveName("WrenfoldStatusItem");
    ownItem->setButtonImage(*cachedWrenfoldMenuBarImage());
    placeWindow("WrenfoldStatusItem", row.windowX);
    reportPosition("WrenfoldStatusItem", {row.childX, 0});

    auto store = startStore();

    auto records = accessibilityRecordsOf(*store, "com.emberline.wrenfold");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->x, row.recordX);
    EXPECT_FALSE(records[0]->isBehindNotchOrOffscreen);
  }
}

TEST_F(ScanRulesTest, OnlySpotlightAndTheInputMenuOfTheSystemsProcessesAreAskedForItems) {
  auto app = [](const std::string& bundleId, const std::string& name) {
    return R"({"bundlePath": "/System/Library/CoreServices/)" + name + R"(.app", "bundleId": ")" +
           bundleId + R"(", "name": ")" + name + R"(", "statusItems": [{"windowTitle": ")" + name +
           R"(Item"}]})";
  };
  startMac(smallMac(true,
                    app("com.apple.systemuiserver", "SystemUIServer") + "," +
                        app("com.apple.Spotlight", "Spotlight") + "," +
                        app("com.apple.TextInputMenuAgent", "TextInputMenuAgent"),
                    R"({"pid": 640, "app": "com.apple.systemuiserver"},
                       {"pid": 641, "app": "com.apple.Spotlight"},
                       {"pid": 642, "app": "com.apple.TextInputMenuAgent"})",
                    R"({"owner": 640, "item": "Item-0"}, {"owner": 641, "item": "Item-0"},
                       {"owner": 642, "item": "Item-0"})"));

  auto store = startStore();

  EXPECT_THAT(accessibilityRecordsOf(*store, "com.apple.systemuiserver"), IsEmpty());
  EXPECT_EQ(accessibilityRecordsOf(*store, "com.apple.Spotlight").size(), 1u);
  EXPECT_EQ(accessibilityRecordsOf(*store, "com.apple.TextInputMenuAgent").size(), 1u);
  // Its window still shows up, through the window list alone.
  const MenuBarItemRecord* systemUI =
      recordOfWindow(*store, statusItemNamed("SystemUIServerItem").windowNumber);
  ASSERT_NE(systemUI, nullptr);
  EXPECT_FALSE((*systemUI)->axElement.has_value());
  EXPECT_EQ((*systemUI)->appName, "SystemUIServer");
  EXPECT_EQ((*systemUI)->bundleId, "com.apple.systemuiserver");
}

TEST_F(ScanRulesTest, WithoutAccessibilityEachWindowIsNamedByItsTitleOrItsOwner) {
  startMac(smallMac(
      false,
      R"({"bundlePath": "/System/Library/CoreServices/ControlCenter.app",
          "bundleId": "com.apple.controlcenter", "name": "ControlCenter"},
         {"bundlePath": "/Applications/Tool.app", "bundleId": "com.example.tool", "name": "Tool",
          "statusItems": [{"windowTitle": "ToolStatusItem", "autosaveName": "ToolStatusItem"},
                          {"windowTitle": "Battery", "autosaveName": "ToolBattery"}]})",
      R"({"pid": 390, "app": "com.apple.controlcenter"}, {"pid": 610, "app": "com.example.tool"})",
      R"({"owner": 390, "item": "Battery"}, {"owner": 390, "item": "UserSwitcher"},
         {"owner": 610, "item": "ToolStatusItem"}, {"owner": 610, "item": "ToolBattery"},
         {"owner": 700, "item": {"windowTitle": "OrphanStatusItem"}})",
      R"(, "controlCenterModules": [{"key": "Battery"},
                                    {"key": "UserSwitcher", "item": {"length": 135}}])"));
  auto ownItem = platform_.statusBar->createStatusItem(-1);
  ownItem->setAutosaveName("WrenfoldStatusItem");
  ownItem->setButtonImage(*cachedWrenfoldMenuBarImage());

  auto store = startStore();

  struct Expected {
    std::uint32_t window;
    const char* bundleId;
    const char* appName;
    const char* description;
    std::int32_t pid;
  };
  const auto windowOf = [&](const char* title, std::int32_t pid) {
    return world([&](const sim::World& w) {
      auto found = std::ranges::find_if(w.statusItems, [&](const sim::SimStatusItem& item) {
        return item.spec.windowTitle == title && item.ownerPid == pid;
      });
      EXPECT_NE(found, w.statusItems.end()) << title;
      return found == w.statusItems.end() ? 0u : found->windowNumber;
    });
  };
  const Expected expected[] = {
      {windowOf("Battery", 390), "com.apple.controlcenter", "Control Center", "Battery", 390},
      {windowOf("UserSwitcher", 390), "com.apple.controlcenter", "Control Center", "Ilsen Varrow",
       390},
      {windowOf("ToolStatusItem", 610), "com.example.tool", "Tool", "ToolStatusItem", 610},
      // Titled like a Control Center module, yet another application's window.
      {windowOf("Battery", 610), "com.example.tool", "Tool", "Battery", 610},
      // No running application has the window's process: its owner's name is all there is.
      {windowOf("OrphanStatusItem", 700), "", "Wrenfold", "OrphanStatusItem", 700},
      {windowOf("WrenfoldStatusItem", 700), "com.emberline.wrenfold", "Wrenfold", "Wrenfold", 700},
  };
  ASSERT_EQ(store->items().size(), std::size(expected));
  for (const Expected& item : expected) {
    SCOPED_TRACE(item.description);
    const MenuBarItemRecord* record = recordOfWindow(*store, item.window);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ((*record)->bundleId, item.bundleId);
    EXPECT_EQ((*record)->appName, item.appName);
    EXPECT_EQ((*record)->itemDescription, item.description);
    EXPECT_EQ((*record)->pid, item.pid);
    EXPECT_EQ((*record)->isSystemControlCenter,
              std::string(item.bundleId) == "com.apple.controlcenter");
    EXPECT_FALSE((*record)->axElement.has_value());
  }
  // Keys made up from titles alone are not worth remembering.
  EXPECT_FALSE(platform_.files->fileExists(store->windowMapURL()));
}

TEST_F(ScanRulesTest, WithTenAccessibilityItemsOnlyProcessesThatAnsweredNothingAddTheirWindows) {
  startMac();
  // Hammerspoon answers for its meter but not for its second icon, whose window stays unclaimed.
  world([&](sim::World& w) { statusItem(w, "hs.menubar").spec.hasAccessibilityElement = false; });

  auto store = startStore();

  // Maccy answers no Accessibility call, so only its window shows it, named after its owner.
  const MenuBarItemRecord* maccy = recordOfWindow(*store, windowOfApp("org.marlo.Maccy"));
  ASSERT_NE(maccy, nullptr);
  EXPECT_EQ((*maccy)->bundleId, "org.marlo.Maccy");
  EXPECT_EQ((*maccy)->appName, "Maccy");
  EXPECT_FALSE((*maccy)->isSystemControlCenter);
  EXPECT_FALSE((*maccy)->axElement.has_value());
  EXPECT_TRUE((*maccy)->isBehindNotchOrOffscreen);
  EXPECT_EQ(recordOfWindow(*store, statusItemNamed("hs.menubar").windowNumber), nullptr);
  std::size_t accessibilityRecords = 0;
  for (const MenuBarItemRecord& item : store->items()) {
    if (item->axElement)
      ++accessibilityRecords;
    else
      EXPECT_EQ(item->bundleId, "org.marlo.Maccy") << item->id;
  }
  EXPECT_GE(accessibilityRecords, 10u);
  EXPECT_TRUE(platform_.files->fileExists(store->windowMapURL()));
}

TEST_F(ScanRulesTest, SiblingItemsArePinnedOnceAndSaved) {
  startMac();
  std::string configURL;
  {
    auto store = startStore();
    configURL = store->configURL();
    std::vector<std::string> siblings;
    for (const MenuBarItemRecord& item : store->items()) {
      if (item->isOwnAppDefault && item->bundleId != "com.emberline.wrenfold")
        siblings.push_back(item->id);
    }
    ASSERT_THAT(siblings, Not(IsEmpty()));
    // Seeded in capture order, which the published (sorted) list no longer shows.
    EXPECT_THAT(store->config().pinnedKeys, UnorderedElementsAreArray(siblings));
    auto saved = decodeWrenfoldConfig(*platform_.files->readFile(store->configURL()));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->pinnedKeys, store->config().pinnedKeys);
  }

  // A configuration that already pins something is left alone.
  WrenfoldConfig pinned;
  pinned.pinnedKeys = {"com.example.chosen::item-0"};
  platform_.files->writeFileAtomically(configURL, encodeWrenfoldConfig(pinned));
  auto store = startStore();
  EXPECT_THAT(store->config().pinnedKeys, ElementsAre("com.example.chosen::item-0"));
}

}  // namespace
}  // namespace wrenfold

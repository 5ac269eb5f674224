#include "platform/sim/scenario/scenario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/processes/app_lifecycle.h"
#include "platform/sim/scenario/default_scenario.h"
#include "platform/sim/scenario/world_state_file.h"
#include "platform/sim/window_server/menu_bar_layout.h"
#include "platform/sim/world_events.h"
#include "support/temp_dir.h"

namespace wrenfold::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

World loaded(std::string_view text) {
  ScenarioLoad load = loadScenario(text, "test.json");
  EXPECT_TRUE(load.scenario) << load.error;
  return load.scenario ? load.scenario->world : World{};
}

// Two apps, one of them this program, and a Control Center with a fixed clock.
constexpr std::string_view kSmallScenario = R"({
  "installedApps": [
    {"bundlePath": "/Applications/Kempt.app", "bundleId": "com.emberline.kempt", "name": "Kempt",
     "statusItems": [{"windowTitle": "KemptStatusItem", "length": 28}]},
    {"bundlePath": "/System/Library/CoreServices/ControlCenter.app",
     "bundleId": "com.apple.controlcenter", "name": "Control Center"}
  ],
  "controlCenterModules": [
    {"key": "Clock", "fixedRight": true, "item": {"length": 120}},
    {"key": "WiFi", "item": {"length": 30, "axDescription": "Wi‑Fi"}}
  ],
  "programPid": 401,
  "applications": [
    {"app": "com.apple.controlcenter"},
    {"pid": 400, "app": "/Applications/Kempt.app"},
    {"app": "com.emberline.kempt"}
  ],
  "statusItems": [
    {"owner": "com.apple.controlcenter", "item": "Clock"},
    {"owner": "com.apple.controlcenter", "item": "WiFi", "windowNumber": 100},
    {"owner": 400},
    {"owner": 401, "createdByProgram": true, "item": {"windowTitle": "WrenfoldStatusItem"}}
  ]
})";

TEST(ScenarioTest, NumbersWhatItLeavesUnnumberedAroundWhatItGivesAndLaysTheBarOut) {
  const World world = loaded(kSmallScenario);

  std::vector<std::int32_t> pids;
  for (const SimApplication& process : world.applications) {
    pids.push_back(process.pid);
  }
  // 401 is this program's own pid, so no application may take it.
  EXPECT_THAT(pids, ElementsAre(402, 400, 403));
  EXPECT_EQ(world.nextPid, 404);

  std::vector<std::uint32_t> windows;
  for (const SimStatusItem& item : world.statusItems) {
    windows.push_back(item.windowNumber);
  }
  EXPECT_THAT(windows, ElementsAre(101, 100, 102, 103));
  EXPECT_TRUE(world.statusItems[0].fixedRight);
  EXPECT_EQ(world.statusItems[1].spec.windowTitle, "WiFi");
  EXPECT_EQ(world.statusItems[2].spec.autosaveName, "Item-0");

  World laidOut = world;
  layOutMenuBar(laidOut);
  EXPECT_EQ(laidOut, world);
  EXPECT_GT(world.statusItems[0].x, world.statusItems[1].x);
}

TEST(ScenarioTest, ASavedWorldLoadsBackEqualAfterTheMacHasMovedOn) {
  World world = loaded(defaultScenarioText());
  const AppDefinition murmur =
      *std::find_if(world.installedApps.begin(), world.installedApps.end(),
                    [](const AppDefinition& app) { return app.name == "Murmur"; });
  launchApplication(world, murmur, 1797076801.5);
  restartControlCenter(world, 1797076802);
  const std::uint32_t own = addStatusItem(
      world, world.programPid, "com.emberline.wrenfold",
      StatusItemTemplate{
          .windowTitle = "WrenfoldStatusItem", .autosaveName = "WrenfoldStatusItem", .length = -1});
  SimStatusItem& ownItem =
      *std::find_if(world.statusItems.begin(), world.statusItems.end(),
                    [&](const SimStatusItem& item) { return item.windowNumber == own; });
  ownItem.createdByProgram = true;
  ownItem.buttonToolTip = "Wrenfold · Menu Bar Organizer";
  ownItem.buttonImage = Image{2, 1, 1, 0.5, {255, 0, 0, 255, 0, 0, 0, 0}};
  world.preferences["com.emberline.wrenfold"]["NSStatusItem Preferred Position Item-0"] = 75.0;
  world.currentHostPreferences["com.apple.controlcenter"]["Battery"] = std::int64_t{8};
  world.activationPolicy = ActivationPolicy::accessory;
  world.heldItem = HeldItem{own, {900, 12}};
  world.alertAnswers.push_back(AlertAnswer{1001, false});
  world.pressedItem = world.statusItems[3].windowNumber;
  world.statusItems[4].visible = false;
  world.statusItems[5].spec.hasAccessibilityElement = false;
  world.statusItems[5].spec.windowQuirks.missingY = true;
  world.statusItems[5].spec.axQuirks.reportedSize = Size{0, 0};
  world.statusItems[5].spec.look.ink = Rgba{1, 2, 3, 4};
  world.timeZoneOffsetSeconds = -18000;
  world.windowCaptureAvailable = false;
  world.eventCreationFails = true;
  world.programLoginItem = LoginItemStatus::requiresApproval;
  world.protectedPaths = {"/Applications/Kempt.app"};
  world.commandKeyDown = true;
  world.cursor = Point{851.5, 11};
  layOutMenuBar(world);  // as the window server does after every change
  logEvent(world, 1797076803.25, "trash", {"/Users/ivarrow/x", "ü"});

  const std::string saved = saveWorld(world);
  const ScenarioLoad reloaded = loadScenario(saved, "saved.json");

  ASSERT_TRUE(reloaded.scenario) << reloaded.error;
  EXPECT_EQ(reloaded.scenario->world, world);
  EXPECT_TRUE(reloaded.scenario->files.empty());
  EXPECT_EQ(saveWorld(reloaded.scenario->world), saved);
}

TEST(ScenarioTest, TheEventLogKeepsTheLatestEventsAndCountsEveryOneAcrossASave) {
  World world = loaded(defaultScenarioText());
  const std::uint64_t before = world.eventsLogged;
  const std::size_t logged = 5 * kEventsKept;
  for (std::size_t index = 0; index < logged; ++index) {
    logEvent(world, 1797076803.0 + static_cast<double>(index), "click", {std::to_string(index)});
  }

  EXPECT_GE(world.events.size(), kEventsKept);
  EXPECT_LE(world.events.size(), 2 * kEventsKept);
  EXPECT_EQ(world.events.back().detail, std::vector<std::string>{std::to_string(logged - 1)});
  EXPECT_EQ(world.eventsLogged, before + logged);
  const ScenarioLoad reloaded = loadScenario(saveWorld(world), "saved.json");
  ASSERT_TRUE(reloaded.scenario) << reloaded.error;
  EXPECT_EQ(reloaded.scenario->world.eventsLogged, before + logged);
}

struct BrokenScenario {
  const char* name;
  std::string text;
  std::string expectedError;
};

std::string withApp(const std::string& definition, const std::string& rest = "") {
  return R"({"installedApps": [)" + definition + "]" + rest + "}";
}

const std::string kKempt =
    R"({"bundlePath": "/Applications/Kempt.app", "bundleId": "com.emberline.kempt", "name": "Kempt",
        "statusItems": [{"autosaveName": "KemptStatusItem"}]})";

TEST(ScenarioTest, AScreenOfAnotherWidthHasTheDefaultNotchInItsMiddleAndLoadsBack) {
  const World world = loaded(R"({"screen": {"width": 400}})");
  ASSERT_TRUE(world.screen.notch.has_value());
  EXPECT_EQ(world.screen.notch->fromX, 106);
  EXPECT_EQ(world.screen.notch->toX, 294);
  EXPECT_EQ(loaded(saveWorld(world)), world);
}

TEST(ScenarioTest, RefusesABrokenScenarioNamingFilePlaceAndProblem) {
  std::vector<BrokenScenario> cases = {
      {"syntax", "{\n  \"screen\": {\"width\": 1512,}\n}",
       "test.json: line 2, column 28: syntax error while parsing object key"},
      {"not an object", "[]", "test.json: top level: expected an object, found an array"},
      {"unknown top-level key", R"({"statusitems": []})", "test.json: /statusitems: unknown key"},
      {"key given twice", R"({"user": {"name": "a", "name": "b"}})",
       "test.json: /user/name: the key is given twice"},
      {"newer format", R"({"format": 2})",
       "test.json: /format: this build reads scenario format 1"},
      {"user name with a slash", R"({"user": {"name": "../root"}})",
       "test.json: /user/name: a user name is one path component"},
      {"notch outside the screen",
       R"({"screen": {"width": 800, "notch": {"fromX": 700, "toX": 900}}})",
       "test.json: /screen/notch: a notch spans 0 <= fromX < toX <= the screen's width"},
      {"a screen too narrow for the default notch", R"({"screen": {"width": 150}})",
       "test.json: /screen: a screen this narrow has no room for the default notch"},
      {"a screen wider than any display", R"({"screen": {"width": 1e111}})",
       "test.json: /screen/width: expected a positive number of points, at most 16384"},
      {"wrong type deep down", withApp(R"({"bundlePath": "/Applications/A.app", "name": "A",
                   "statusItems": [{"length": "wide"}]})"),
       "test.json: /installedApps/0/statusItems/0/length: expected a number, found a string"},
      {"misspelt key deep down", withApp(R"({"bundlePath": "/Applications/A.app", "name": "A",
                   "statusItems": [{"lenght": 30}]})"),
       "test.json: /installedApps/0/statusItems/0/lenght: unknown key"},
      {"negative length",
       withApp(
           R"({"bundlePath": "/Applications/A.app", "name": "A", "statusItems": [{"length": -5}]})"),
       "/installedApps/0/statusItems/0/length: a length is a width in points, or -1"},
      {"missing name", withApp(R"({"bundlePath": "/Applications/A.app"})"),
       "test.json: /installedApps/0: missing key \"name\""},
      {"path climbing out of the Mac",
       withApp(R"({"bundlePath": "/Applications/../../etc/A.app", "name": "A"})"),
       "test.json: /installedApps/0/bundlePath: expected an absolute Mac path"},
      {"same bundle twice", withApp(kKempt + "," + kKempt),
       "test.json: /installedApps/1: duplicate bundle path, also at /installedApps/0"},
      {"unknown installed app",
       withApp(kKempt, R"(, "applications": [{"app": "com.emberline.kemp"}])"),
       "test.json: /applications/0/app: no installed application is \"com.emberline.kemp\""},
      {"pid given twice",
       withApp(kKempt, R"(, "applications": [{"pid": 500, "app": "com.emberline.kempt"},
                                            {"pid": 500, "app": "com.emberline.kempt"}])"),
       "test.json: /applications/1/pid: duplicate pid 500, also given at /applications/0/pid"},
      // A saved world's record of a real process: a pid cut to 32 bits would reach another one.
      {"host pid past 32 bits", withApp(kKempt, R"(, "applications": [{"app": "com.emberline.kempt",
                          "hostInstance": {"pid": 4294968296, "startTicks": 5}}])"),
       "test.json: /applications/0/hostInstance/pid: the number is out of range"},
      {"host pid that kill() takes for every process",
       withApp(kKempt, R"(, "applications": [{"app": "com.emberline.kempt",
                          "hostInstance": {"pid": -1, "startTicks": 5}}])"),
       "test.json: /applications/0/hostInstance/pid: a process id is positive"},
      {"owner not running",
       withApp(kKempt, R"(, "statusItems": [{"owner": "com.emberline.kempt"}])"),
       "test.json: /statusItems/0/owner: no running application is \"com.emberline.kempt\""},
      {"item the owner does not define",
       withApp(kKempt, R"(, "applications": [{"app": "com.emberline.kempt"}],
                          "statusItems": [{"owner": "Kempt", "item": "Quiver"}])"),
       "test.json: /statusItems/0/item: Kempt has no status item with the autosave name "
       "\"Quiver\""},
      {"window number given twice",
       withApp(kKempt, R"(, "applications": [{"app": "com.emberline.kempt"}],
                          "statusItems": [{"owner": "Kempt", "windowNumber": 130},
                                          {"owner": "Kempt", "windowNumber": 130}])"),
       "test.json: /statusItems/1/windowNumber: duplicate window number 130, also given at "
       "/statusItems/0/windowNumber"},
      {"fixed item left of a movable one",
       withApp(kKempt, R"(, "applications": [{"app": "com.emberline.kempt"}],
                          "statusItems": [{"owner": "Kempt"}, {"owner": "Kempt", "fixedRight": true}])"),
       "test.json: /statusItems/1: a fixed-right item must stand right of every movable item"},
      {"item of a pid with no definition", R"({"statusItems": [{"owner": 999}]})",
       "test.json: /statusItems/0: no application running as pid 999 defines status items"},
      {"held item that is not there",
       R"({"heldItem": {"windowNumber": 7, "pickedUpAt": {"x": 1, "y": 2}}})",
       "test.json: /heldItem/windowNumber: no status item has window number 7"},
      {"fractional pid", R"({"programPid": 4.5})",
       "test.json: /programPid: expected a whole number, found 4.5"},
      {"preference of no scalar type", R"({"preferences": {"com.x": {"k": [1]}}})",
       "test.json: /preferences/com.x/k: expected a boolean, number or string"},
      {"file with two contents", R"({"files": [{"path": "/a", "text": "x", "directory": true}]})",
       "test.json: /files/0: a file entry has exactly one of"},
      {"property list with a null",
       R"({"files": [{"path": "~/a.plist", "plist": {"Label": null}}]})",
       "test.json: /files/0/plist/Label: a property list holds no null"},
      {"bundle of no defined app",
       R"({"files": [{"path": "/Applications/B.app", "appBundle": true}]})",
       "test.json: /files/0: no application in the scenario has the bundle path "
       "\"/Applications/B.app\""},
      {"format of a text file", R"({"files": [{"path": "/a", "text": "x", "format": "binary"}]})",
       "test.json: /files/0: \"format\" applies to property lists and app bundles only"},
      {"installed application without a bundle",
       withApp(R"({"bundlePath": null, "name": "A", "executablePath": "/usr/local/bin/a"})"),
       "test.json: /installedApps/0: an installed application needs a bundle path"},
      {"bare process without its executable",
       R"({"applications": [{"app": {"bundlePath": null, "name": "a"}}]})",
       "test.json: /applications/0/app/bundlePath: a process without a bundle needs its "
       "executablePath"},
      {"unknown terminate behaviour",
       withApp(R"({"bundlePath": "/Applications/A.app", "name": "A", "onTerminate": "sulks"})"),
       "test.json: /installedApps/0/onTerminate: expected one of \"quits\", \"ignores\", found "
       "\"sulks\""},
  };
  // Deep enough to exhaust the stack of a recursive reader, were it let through; the refusal
  // names the first place too deep, the 513th array or object from the top.
  const std::size_t depth = 100000;
  std::string tooDeep = "test.json: /files/0/plist";
  for (int level = 4; level < 513; ++level) tooDeep += "/0";
  cases.push_back({"nested too deep",
                   R"({"files": [{"path": "/a.plist", "plist": )" + std::string(depth, '[') +
                       std::string(depth, ']') + "}]}",
                   tooDeep + ": nested deeper than 512 levels"});
  for (const BrokenScenario& broken : cases) {
    SCOPED_TRACE(broken.name);
    const ScenarioLoad load = loadScenario(broken.text, "test.json");
    EXPECT_FALSE(load.scenario);
    EXPECT_THAT(load.error, HasSubstr(broken.expectedError));
  }
}

TEST(ScenarioTest, FilesBecomeRealDirectoriesFilesAndPropertyLists) {
  const World defaults;
  const ScenarioLoad load = loadScenario(R"({
    "installedApps": [{"bundlePath": "~/Applications/Murmur.app", "bundleId": "com.ilsen.murmur",
                       "name": "Murmur", "hasIcon": false}],
    "files": [
      {"path": "~/Library/Caches/com.ilsen.murmur", "directory": true},
      {"path": "~/notes.txt", "text": "hello"},
      {"path": "/Library/LaunchAgents/a.plist", "format": "binary",
       "plist": {"Label": "a", "ProgramArguments": ["/bin/a", "-x"], "Interval": 5, "Ratio": 0.5}},
      {"path": "~/Applications/Murmur.app", "appBundle": true}
    ]})",
                                         "test.json");
  ASSERT_TRUE(load.scenario) << load.error;
  wrenfold::testing::TempDir root;
  SimFileSystem files(root.path(), defaults.userName);

  EXPECT_EQ(writeScenarioFiles(load.scenario->files, files), std::nullopt);

  EXPECT_TRUE(files.isDirectory("/Users/ivarrow/Library/Caches/com.ilsen.murmur"));
  EXPECT_EQ(files.readFile("/Users/ivarrow/notes.txt"), "hello");
  EXPECT_THAT(*files.readFile("/Library/LaunchAgents/a.plist"), ::testing::StartsWith("bplist00"));
  const auto agent = files.readPropertyListDictionary("/Library/LaunchAgents/a.plist");
  ASSERT_TRUE(agent);
  EXPECT_EQ(agent->at("Label"), PropertyList{std::string("a")});
  EXPECT_EQ(agent->at("Interval"), PropertyList{std::int64_t{5}});
  EXPECT_EQ(agent->at("Ratio"), PropertyList{0.5});
  const auto info = files.readPropertyListDictionary(
      "/Users/ivarrow/Applications/Murmur.app/Contents/Info.plist");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->at("CFBundleIdentifier"), PropertyList{std::string("com.ilsen.murmur")});
  EXPECT_EQ(info->at("CFBundleExecutable"), PropertyList{std::string("Murmur")});
  EXPECT_FALSE(info->contains("CFBundleIconFile") || info->contains("CFBundleIconName"));
  EXPECT_TRUE(files.fileExists("/Users/ivarrow/Applications/Murmur.app/Contents/MacOS/Murmur"));
}

TEST(ScenarioTest, WritingFilesStopsAtThePathThatCannotBeWritten) {
  wrenfold::testing::TempDir root;
  SimFileSystem files(root.path(), "ivarrow");
  const std::vector<ScenarioFile> tree = {{"/a", std::string("file")},
                                          {"/a/b", std::string("x")},
                                          {"/c", std::string("never reached")}};

  EXPECT_EQ(writeScenarioFiles(tree, files), "/a/b");
  EXPECT_FALSE(files.fileExists("/c"));
}

}  // namespace
// Only the program records the real processes behind its instances: a scenario that names one
// is refused, while a saved world keeps it.
TEST(ScenarioTest, OnlyASavedWorldNamesAProcessOfThisMachine) {
  wrenfold::testing::TempDir root;
  const std::string scenario = withApp(kKempt, R"(, "applications": [{"app": "com.emberline.kempt",
                          "hostInstance": {"pid": 1, "startTicks": 5}}])");

  const WorldOpening refused = resetPersistedWorld(root.path(), scenario, "test.json");
  EXPECT_FALSE(refused.world);
  EXPECT_THAT(refused.error, HasSubstr("test.json: /applications/0/hostInstance: only a saved "
                                       "world names a process of this machine"));

  const ScenarioLoad saved = loadScenario(scenario, ".world.json");
  ASSERT_TRUE(saved.scenario) << saved.error;
  EXPECT_EQ(saved.scenario->world.applications.at(0).hostInstance, (HostInstance{1, 5}));
}

}  // namespace wrenfold::sim

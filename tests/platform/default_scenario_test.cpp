#include "platform/sim/scenario/default_scenario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/sim/files/property_list_codec.h"
#include "platform/sim/scenario/scenario.h"
#include "support/temp_dir.h"

namespace wrenfold::sim {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;

class DefaultScenarioTest : public ::testing::Test {
 protected:
  DefaultScenarioTest() {
    ScenarioLoad load = loadScenario(defaultScenarioText(), kDefaultScenarioName);
    EXPECT_TRUE(load.scenario) << load.error;
    if (load.scenario) {
      scenario = std::move(*load.scenario);
    }
  }

  const SimApplication* process(std::int32_t pid) const {
    const auto& apps = scenario.world.applications;
    const auto found = std::find_if(apps.begin(), apps.end(),
                                    [&](const SimApplication& app) { return app.pid == pid; });
    return found == apps.end() ? nullptr : &*found;
  }

  const SimStatusItem* itemTitled(const std::string& title) const {
    const auto& items = scenario.world.statusItems;
    const auto found = std::find_if(items.begin(), items.end(), [&](const SimStatusItem& item) {
      return item.spec.windowTitle == title;
    });
    return found == items.end() ? nullptr : &*found;
  }

  std::set<std::string> windowTitles() const {
    std::set<std::string> titles;
    for (const SimStatusItem& item : scenario.world.statusItems) {
      titles.insert(item.spec.windowTitle.value_or(""));
    }
    return titles;
  }

  Scenario scenario;
};

TEST_F(DefaultScenarioTest, IsACrowdedNotchedLaptopWithItemsBehindTheNotch) {
  const World& world = scenario.world;
  EXPECT_EQ(world.screen.width, 1512);
  EXPECT_EQ(world.screen.menuBarHeight, 37);
  ASSERT_TRUE(world.screen.notch);
  EXPECT_EQ(world.userName, "ivarrow");
  EXPECT_GE(world.statusItems.size(), 25u);
  EXPECT_LE(world.statusItems.size(), 31u);

  const auto onScreen = std::count_if(world.statusItems.begin(), world.statusItems.end(),
                                      [](const SimStatusItem& item) { return item.onScreen; });
  EXPECT_GT(onScreen, 10);
  EXPECT_GE(static_cast<long>(world.statusItems.size()) - onScreen, 3);
  for (const SimStatusItem& item : world.statusItems) {
    SCOPED_TRACE(item.spec.windowTitle.value_or("(untitled)"));
    EXPECT_EQ(item.onScreen, item.x >= world.screen.notch->toX);
  }
  EXPECT_EQ(world.statusItems[0].spec.windowTitle, "Clock");
  EXPECT_EQ(world.statusItems[1].spec.windowTitle, "BentoBox-0");
  EXPECT_TRUE(world.statusItems[0].fixedRight && world.statusItems[1].fixedRight);
}

TEST_F(DefaultScenarioTest, ShowsEveryWindowNameTheWindowOnlyFallbackKnows) {
  EXPECT_THAT(
      windowTitles(),
      IsSupersetOf({"Clock", "BentoBox-0", "Battery", "WiFi", "Sound", "Display", "ScreenMirroring",
                    "FocusModes", "MusicRecognition", "NowPlaying", "UserSwitcher", "Bluetooth",
                    "KemptStatusItem", "quiver", "DisplaysStatusItem", "raycastIcon",
                    "statusBarItem", "bb3cc23c-6950-4e96-8b40-850e09f46934"}));
  const auto contains = [&](const std::string& part) {
    const auto titles = windowTitles();
    return std::any_of(titles.begin(), titles.end(), [&](const std::string& title) {
      return title.find(part) != std::string::npos;
    });
  };
  EXPECT_TRUE(contains("obsidianMenuBar"));
  EXPECT_TRUE(contains("murmur"));
  EXPECT_THAT(windowTitles(), Contains(""));  // a window without a name
  // The rest are named after nothing the fallback knows, and Murmur's own item waits for
  // Murmur to be launched.
  const auto& installed = scenario.world.installedApps;
  EXPECT_TRUE(std::any_of(installed.begin(), installed.end(), [](const AppDefinition& app) {
    return !app.statusItems.empty() && app.statusItems[0].windowTitle == "MurmurStatusItem";
  }));
}

TEST_F(DefaultScenarioTest, CarriesTheItemsInferenceAndPresetsSingleOut) {
  const SimStatusItem* quiver = itemTitled("quiver");
  ASSERT_TRUE(quiver);
  EXPECT_GE(quiver->spec.length, 70);
  EXPECT_NE(quiver->spec.axTitle.find("CPU"), std::string::npos);
  EXPECT_EQ(process(quiver->ownerPid)->app.bundleId, "org.hammerspoon.Hammerspoon");
  const auto hammerspoonItems =
      std::count_if(scenario.world.statusItems.begin(), scenario.world.statusItems.end(),
                    [&](const SimStatusItem& item) { return item.ownerPid == quiver->ownerPid; });
  EXPECT_EQ(hammerspoonItems, 2);

  const SimStatusItem* switcher = itemTitled("UserSwitcher");
  ASSERT_TRUE(switcher);
  EXPECT_EQ(switcher->spec.length, 135);
  EXPECT_EQ(switcher->spec.axDescription, "Ilsen Varrow");
  EXPECT_EQ(itemTitled("WiFi")->spec.axDescription, "Wi\u2011Fi");
  EXPECT_EQ(process(itemTitled("DisplaysStatusItem")->ownerPid)->app.bundleId,
            "com.ilsen.displays");
  EXPECT_EQ(process(itemTitled("statusBarItem")->ownerPid)->app.bundleId, "org.videolan.vlc");

  std::set<std::string> bundles;
  for (const SimStatusItem& item : scenario.world.statusItems) {
    bundles.insert(process(item.ownerPid)->app.bundleId.value_or(""));
  }
  EXPECT_THAT(
      bundles,
      IsSupersetOf({"com.quillfen.hushmark", "com.emberline.kempt", "com.ameba.SwiftBar",
                    "com.ilsen.ledgerline", "com.ostrin.ai.writer", "com.noteweir.midi-bridge",
                    "com.raycast.macos", "com.1password.1password", "com.microsoft.Outlook",
                    "io.tailscale.ipn.macsys", "org.marlo.Maccy", "com.apple.TextInputMenuAgent",
                    "com.apple.Spotlight", "com.apple.controlcenter"}));
}

TEST_F(DefaultScenarioTest, HasTheAwkwardCases) {
  const World& world = scenario.world;
  const auto anyApp = [&](auto predicate) {
    return std::any_of(world.applications.begin(), world.applications.end(), predicate);
  };
  EXPECT_TRUE(anyApp(
      [](const SimApplication& p) { return p.app.onTerminate == TerminateBehavior::ignores; }));
  EXPECT_TRUE(anyApp([](const SimApplication& p) { return !p.app.accessibilityResponsive; }));
  EXPECT_TRUE(std::any_of(world.statusItems.begin(), world.statusItems.end(),
                          [](const SimStatusItem& item) {
                            return item.spec.axQuirks.reportedPosition == Point{-1, 0};
                          }));
  const SimApplication* program = process(world.programPid);
  ASSERT_TRUE(program);
  EXPECT_EQ(program->app.bundleId, "com.emberline.wrenfold");
  EXPECT_TRUE(
      std::none_of(world.statusItems.begin(), world.statusItems.end(),
                   [&](const SimStatusItem& item) { return item.ownerPid == world.programPid; }));
}

TEST_F(DefaultScenarioTest, InstallsSiblingAppsThatAreNotRunningSoTheyCanBeAdded) {
  for (const char* path : {"/Users/ivarrow/Applications/Murmur.app",
                           "/Users/ivarrow/Applications/Cyclet.app", "/Applications/Kempt.app"}) {
    SCOPED_TRACE(path);
    const auto& installed = scenario.world.installedApps;
    EXPECT_TRUE(std::any_of(installed.begin(), installed.end(),
                            [&](const AppDefinition& app) { return app.bundlePath == path; }));
  }
  for (const SimApplication& running : scenario.world.applications) {
    EXPECT_NE(running.app.bundleId, "com.ilsen.murmur");
    EXPECT_NE(running.app.bundleId, "com.ilsen.cyclet");
  }
  const auto& modules = scenario.world.controlCenterModules;
  EXPECT_TRUE(std::any_of(modules.begin(), modules.end(), [](const ControlCenterModule& module) {
    return module.key == "StageManager" && !module.visibleByDefault;
  }));
}

TEST_F(DefaultScenarioTest, LaysDownLaunchAgentsInBothFormatsAndBundlesInEveryApplicationsFolder) {
  wrenfold::testing::TempDir root;
  SimFileSystem files(root.path(), scenario.world.userName);
  ASSERT_EQ(writeScenarioFiles(scenario.files, files), std::nullopt);

  for (const char* directory : {"/Users/ivarrow/Library/LaunchAgents", "/Library/LaunchAgents"}) {
    SCOPED_TRACE(directory);
    std::set<std::string> formats;
    const auto entries = files.contentsOfDirectory(directory);
    ASSERT_TRUE(entries);
    for (const std::string& path : *entries) {
      const std::string bytes = *files.readFile(path);
      if (path.ends_with(".plist") && decodePropertyList(bytes)) {
        formats.insert(bytes.starts_with("bplist00") ? "binary" : "xml");
      }
    }
    EXPECT_EQ(formats, (std::set<std::string>{"binary", "xml"}));
  }
  for (const LaunchdJob& job : scenario.world.launchdJobs) {
    SCOPED_TRACE(job.plistPath);
    const auto agent = files.readPropertyListDictionary(job.plistPath);
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->at("Label"), PropertyList{job.label});
  }

  const auto hasIconKey = [&](const std::string& bundle) {
    return files.readPropertyListDictionary(bundle + "/Contents/Info.plist")
        ->contains("CFBundleIconFile");
  };
  EXPECT_TRUE(hasIconKey("/Applications/Vistrel.app"));
  EXPECT_FALSE(hasIconKey("/Applications/DO Vuzizi.app"));
  EXPECT_TRUE(files.fileExists("/Users/ivarrow/Applications/Hushmark.app/Contents/Info.plist"));
  EXPECT_TRUE(files.fileExists("/System/Applications/System Settings.app/Contents/Info.plist"));
  EXPECT_TRUE(files.isDirectory("/Users/ivarrow/Library/Application Support/com.emberline.kempt"));
  EXPECT_TRUE(files.fileExists("/Users/ivarrow/Library/Preferences/com.emberline.kempt.plist"));
}

}  // namespace
}  // namespace wrenfold::sim

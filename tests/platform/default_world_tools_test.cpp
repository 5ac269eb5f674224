#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "mac_test_fixture.h"
#include "platform/sim/scenario/default_scenario.h"
#include "platform/sim/scenario/scenario.h"
#include "platform/sim/simulated_platform.h"

namespace wrenfold::sim {
namespace {

using ::testing::ElementsAreArray;

// Window title to owner pid, for the items of one process.
std::map<std::string, std::uint32_t> windowsOf(const World& world, std::int32_t pid) {
  std::map<std::string, std::uint32_t> windows;
  for (const auto& item : world.statusItems) {
    if (item.ownerPid == pid) {
      windows[item.spec.windowTitle.value_or("")] = item.windowNumber;
    }
  }
  return windows;
}

std::set<std::string> titles(const std::map<std::string, std::uint32_t>& windows) {
  std::set<std::string> keys;
  for (const auto& [title, number] : windows) {
    keys.insert(title);
  }
  return keys;
}

std::int32_t pidOf(const World& world, const std::string& bundleId) {
  for (const auto& process : world.applications) {
    if (process.app.bundleId == bundleId) {
      return process.pid;
    }
  }
  return 0;
}

// The tools on the default laptop: what the program's system actions do to a world that was
// not written with them in mind.
class DefaultWorldToolsTest : public MacTest {
 protected:
  DefaultWorldToolsTest() {
    ScenarioLoad load = loadScenario(defaultScenarioText(), kDefaultScenarioName);
    EXPECT_TRUE(load.scenario) << load.error;
    makeMac(load.scenario ? load.scenario->world : World{});
    platform = makeSimulatedPlatform(mac);
  }
  void run(const std::string& tool, const std::vector<std::string>& arguments) {
    EXPECT_TRUE(platform.tools->runAndWait(tool, arguments).has_value());
  }
  void setModuleVisible(const std::string& key, bool visible) {
    const std::string flag = visible ? "true" : "false";
    run("/usr/bin/defaults",
        {"-currentHost", "write", "com.apple.controlcenter", key, "-int", visible ? "18" : "8"});
    run("/usr/bin/defaults",
        {"write", "com.apple.controlcenter", "NSStatusItem Visible " + key, "-bool", flag});
    run("/usr/bin/defaults",
        {"write", "com.apple.controlcenter", "NSStatusItem VisibleCC " + key, "-bool", flag});
    run("/usr/bin/killall", {"ControlCenter"});
  }

  Platform platform;
};

TEST_F(DefaultWorldToolsTest, RestartingControlCenterKeepsItsModulesInNewWindowsUntilOneIsHidden) {
  const World before = snapshot();
  const std::int32_t oldPid = pidOf(before, "com.apple.controlcenter");
  const auto oldWindows = windowsOf(before, oldPid);
  ASSERT_TRUE(oldWindows.contains("Battery"));

  run("/usr/bin/killall", {"ControlCenter"});
  const World restarted = snapshot();
  const std::int32_t newPid = pidOf(restarted, "com.apple.controlcenter");
  EXPECT_NE(newPid, oldPid);
  const auto newWindows = windowsOf(restarted, newPid);
  EXPECT_EQ(titles(newWindows), titles(oldWindows));
  for (const auto& [title, number] : newWindows) {
    EXPECT_NE(number, oldWindows.at(title)) << title;
  }
  EXPECT_EQ(restarted.statusItems.front().spec.windowTitle, "Clock");

  setModuleVisible("Battery", false);
  setModuleVisible("AirDrop", true);
  std::set<std::string> expected = titles(oldWindows);
  expected.erase("Battery");
  expected.insert("AirDrop");
  EXPECT_EQ(titles(windowsOf(snapshot(), pidOf(snapshot(), "com.apple.controlcenter"))), expected);
}

TEST_F(DefaultWorldToolsTest, InputMenuComesBackAfterARestartUnlessItWasSwitchedOff) {
  const auto agentItems = [this] {
    return titles(windowsOf(snapshot(), pidOf(snapshot(), "com.apple.TextInputMenuAgent")));
  };
  const auto before = agentItems();
  ASSERT_FALSE(before.empty());

  run("/usr/bin/killall", {"TextInputMenuAgent"});
  EXPECT_THAT(agentItems(), ElementsAreArray(before));

  run("/usr/bin/defaults", {"write", "com.apple.TextInputMenu", "visible", "-bool", "false"});
  run("/usr/bin/defaults",
      {"-currentHost", "write", "com.apple.TextInputMenu", "visible", "-bool", "false"});
  run("/usr/bin/killall", {"TextInputMenuAgent"});
  EXPECT_TRUE(agentItems().empty());
  EXPECT_NE(pidOf(snapshot(), "com.apple.TextInputMenuAgent"), 0);
}

}  // namespace
}  // namespace wrenfold::sim

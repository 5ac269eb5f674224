#include "platform/sim/tools/sim_external_tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mac_test_fixture.h"
#include "platform/sim/processes/app_lifecycle.h"

namespace wrenfold::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::Optional;
using ::testing::Pair;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;

using Arguments = std::vector<std::string>;

std::vector<std::int32_t> pidsOf(const World& world, const std::string& name) {
  std::vector<std::int32_t> pids;
  for (const auto& process : world.applications) {
    if (process.app.name == name) {
      pids.push_back(process.pid);
    }
  }
  return pids;
}

std::vector<std::string> itemTitles(const World& world) {
  std::vector<std::string> titles;
  for (const auto& item : world.statusItems) {
    titles.push_back(item.spec.windowTitle.value_or("?"));
  }
  return titles;
}

class SimExternalToolsTest : public MacTest {
 protected:
  std::optional<int> run(const std::string& executable, const Arguments& arguments) {
    return SimExternalTools(mac).runAndWait(executable, arguments);
  }
  int defaults(const Arguments& arguments) { return run("/usr/bin/defaults", arguments).value(); }
  std::optional<int> killall(const std::string& name) { return run("/usr/bin/killall", {name}); }
};

TEST_F(SimExternalToolsTest, EveryRunIsLoggedWithItsExactArgumentVector) {
  makeMac(World{});
  SimExternalTools tools(mac);
  const Arguments relaunch{"-c", "kill 400 >/dev/null 2>&1 || true; sleep 0.6\nrm -rf \"/A b\""};

  EXPECT_THAT(
      tools.runAndWait("/usr/bin/defaults", {"write", "com.apple.controlcenter",
                                             "NSStatusItem Visible Battery", "-bool", "false"}),
      Optional(0));
  EXPECT_EQ(tools.runAndWait("/usr/bin/open", {"-a", "Kempt"}), std::nullopt);
  EXPECT_FALSE(tools.launch("/usr/local/bin/tool", {}));
  // The shell is only recorded: nothing of the script runs.
  EXPECT_TRUE(tools.launch("/bin/sh", relaunch));

  EXPECT_THAT(
      eventsOfKind("tool"),
      ElementsAre(Field(&SimEvent::detail,
                        ElementsAre("/usr/bin/defaults", "write", "com.apple.controlcenter",
                                    "NSStatusItem Visible Battery", "-bool", "false")),
                  Field(&SimEvent::detail, ElementsAre("/usr/bin/open", "-a", "Kempt")),
                  Field(&SimEvent::detail, ElementsAre("/usr/local/bin/tool")),
                  Field(&SimEvent::detail, ElementsAre("/bin/sh", relaunch[0], relaunch[1]))));
  EXPECT_THAT(eventsOfKind("tool-missing"), SizeIs(2));
  EXPECT_THAT(snapshot().applications, IsEmpty());
}

TEST_F(SimExternalToolsTest, DefaultsWritesReadsAndDeletesInBothScopes) {
  makeMac(World{});
  const std::string cc = "com.apple.controlcenter";
  const struct {
    Arguments arguments;
    int exit;
  } steps[] = {
      {{"-currentHost", "write", cc, "Battery", "-int", "8"}, 0},
      {{"write", cc, "NSStatusItem Visible Battery", "-bool", "NO"}, 0},
      {{"write", cc, "NSStatusItem VisibleCC Battery", "-boolean", "1"}, 0},
      {{"write", "d", "f", "-float", "1182.5"}, 0},
      {{"write", "d", "s", "-string", "-int"}, 0},
      {{"write", "d", "plain", "hello world"}, 0},
      {{"write", "d", "gone", "soon"}, 0},
      {{"read", cc, "Battery"}, 1},  // the plain scope does not see the host's value
      {{"-currentHost", "read", cc, "Battery"}, 0},
      {{"read", "d"}, 0},
      {{"read", "nowhere"}, 1},
      {{"delete", "d", "gone"}, 0},
      {{"delete", "d", "gone"}, 1},
      {{"-currentHost", "delete", "nowhere"}, 1},
      {{"write", "d", "bad", "-int", "eight"}, 1},
      {{"write", "d", "bad", "-bool", "maybe"}, 1},
      {{"write", "d", "bad", "-int"}, 1},
      {{"write", "d", "bad", "-int", "1", "2"}, 1},
      {{"write", "d"}, 1},
      {{"frobnicate", "d", "k"}, 1},
      {{}, 1},
      {{"write", "temp", "k", "v"}, 0},
      {{"delete", "temp"}, 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(::testing::PrintToString(step.arguments));
    EXPECT_EQ(defaults(step.arguments), step.exit);
  }

  const World world = snapshot();
  EXPECT_THAT(
      world.currentHostPreferences,
      ElementsAre(Pair(cc, ElementsAre(Pair("Battery", PreferenceValue{std::int64_t{8}})))));
  EXPECT_THAT(
      world.preferences,
      UnorderedElementsAre(
          Pair(cc, ElementsAre(Pair("NSStatusItem Visible Battery", PreferenceValue{false}),
                               Pair("NSStatusItem VisibleCC Battery", PreferenceValue{true}))),
          Pair("d", ElementsAre(Pair("f", PreferenceValue{1182.5}),
                                Pair("plain", PreferenceValue{std::string("hello world")}),
                                Pair("s", PreferenceValue{std::string("-int")})))));
}

TEST_F(SimExternalToolsTest, KillallControlCenterBringsBackTheModulesThePreferencesNowShow) {
  World world;
  for (const std::string key : {"Clock", "Battery", "WiFi"}) {
    ControlCenterModule module{key, {}, true, key == "Clock"};
    module.item.windowTitle = key;
    world.controlCenterModules.push_back(module);
  }
  makeMac(world);
  mac->withWorld([](World& live) { restartControlCenter(live, 0); });
  const World before = snapshot();
  ASSERT_THAT(itemTitles(before), UnorderedElementsAre("Clock", "Battery", "WiFi"));

  // What hiding the Battery module writes; nothing changes until Control Center restarts.
  defaults({"-currentHost", "write", "com.apple.controlcenter", "Battery", "-int", "8"});
  defaults({"write", "com.apple.controlcenter", "NSStatusItem Visible Battery", "-bool", "false"});
  EXPECT_EQ(snapshot().statusItems, before.statusItems);

  EXPECT_THAT(killall("ControlCenter"), Optional(0));
  const World after = snapshot();
  EXPECT_THAT(itemTitles(after), UnorderedElementsAre("Clock", "WiFi"));
  EXPECT_THAT(pidsOf(after, "Control Center"), ElementsAre(401));
  for (const auto& item : after.statusItems) {
    EXPECT_EQ(item.ownerPid, 401);
    EXPECT_GE(item.windowNumber, before.nextWindowNumber);
  }
}

TEST_F(SimExternalToolsTest, KillallEndsEveryProcessOfThatNameEvenOneIgnoringQuitRequests) {
  makeMac(World{});
  AppDefinition stubborn = appWithItems("Helper", "com.vendor.helper", {"Helper"});
  stubborn.onTerminate = TerminateBehavior::ignores;
  AppDefinition renamed = appWithItems("Vendor Agent", "com.vendor.agent", {"Agent"});
  renamed.executablePath = "/Applications/Vendor.app/Contents/MacOS/Helper";
  mac->withWorld([&](World& world) {
    launchApplication(world, stubborn, 0);
    launchApplication(world, renamed, 0);
    launchApplication(world, appWithItems("Other", "com.other", {"Other"}), 0);
  });

  EXPECT_THAT(killall("Helper"), Optional(0));
  EXPECT_THAT(killall("Helper"), Optional(1));
  EXPECT_THAT(killall("-9"), Optional(1));
  const World world = snapshot();
  EXPECT_THAT(pidsOf(world, "Other"), ElementsAre(402));
  EXPECT_EQ(world.applications.size(), 1u);
  EXPECT_THAT(itemTitles(world), ElementsAre("Other"));
}

TEST_F(SimExternalToolsTest, KillallInputMenuAgentRestartsItShowingItsItemOnlyWhenVisible) {
  makeMac(World{});
  const AppDefinition agent =
      appWithItems("TextInputMenuAgent", "com.apple.TextInputMenuAgent", {"TextInputMenu"});
  mac->withWorld([&](World& live) { launchApplication(live, agent, 0); });

  defaults({"-currentHost", "write", "com.apple.TextInputMenu", "visible", "-bool", "false"});
  EXPECT_THAT(killall("TextInputMenuAgent"), Optional(0));
  EXPECT_THAT(pidsOf(snapshot(), "TextInputMenuAgent"), ElementsAre(401));
  EXPECT_THAT(itemTitles(snapshot()), IsEmpty());

  defaults({"-currentHost", "delete", "com.apple.TextInputMenu", "visible"});
  defaults({"write", "com.apple.TextInputMenu", "visible", "-bool", "true"});
  EXPECT_THAT(killall("TextInputMenuAgent"), Optional(0));
  EXPECT_THAT(pidsOf(snapshot(), "TextInputMenuAgent"), ElementsAre(402));
  EXPECT_THAT(itemTitles(snapshot()), ElementsAre("TextInputMenu"));
}

TEST_F(SimExternalToolsTest, OsascriptDeletesTheLoginItemsTheScriptNames) {
  World world;
  world.loginItems = {{"Kempt", "/Applications/Kempt.app"},
                      {"Say \"Hi\" \\ Co", "/Applications/Say.app"},
                      {"Other", "/Applications/Other.app"}};
  makeMac(world);

  const std::string script =
      "tell application \"System Events\" to delete (every login item whose name is \"kempt\" "
      "or name is \"Say \\\"Hi\\\" \\\\ Co\")";
  EXPECT_THAT(run("/usr/bin/osascript", {"-e", script}), Optional(0));
  EXPECT_THAT(snapshot().loginItems,
              ElementsAre(LoginItemEntry{"Other", "/Applications/Other.app"}));
  EXPECT_THAT(eventsOfKind("login-item-deleted"), SizeIs(2));
}

TEST_F(SimExternalToolsTest, OsascriptRunsNoOtherScriptAndNoCodeANameSmuggledIn) {
  World world;
  world.loginItems = {{"Evil", "/Applications/Evil.app"}};
  makeMac(world);
  const std::string head =
      "tell application \"System Events\" to delete (every login item whose name is \"";
  const Arguments refused[] = {
      {"-e", head + "Evil\") & (do shell script \"touch /tmp/owned\") & (\"\" or name is \"x\")"},
      {"-e", head + "Evil\" or name is \"Evil\")\ndo shell script \"rm -rf ~\""},
      {"-e", head + "Evil\" or name is \"Evil\") -- \")"},
      {"-e", head + "Evil\\q\")"},
      {"-e", head + "Evil)"},
      {"-e", "do shell script \"touch /tmp/owned\""},
      {"-e", "tell application \"Finder\" to delete (every login item whose name is \"Evil\")"},
      {"-e", head + "Evil\")", "-e", "beep"},
      {head + "Evil\")"},
  };
  for (const auto& arguments : refused) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    EXPECT_THAT(run("/usr/bin/osascript", arguments), Optional(1));
  }
  EXPECT_THAT(snapshot().loginItems, SizeIs(1));
  EXPECT_THAT(eventsOfKind("osascript-refused"), SizeIs(std::size(refused)));
}

TEST_F(SimExternalToolsTest, LaunchctlBootoutUnloadsTheJobLoadedFromThatFile) {
  World world;
  world.launchdJobs = {
      {"com.vendor.agent", "/Users/ivarrow/Library/LaunchAgents/com.vendor.agent.plist"},
      {"com.other", "/Library/LaunchAgents/com.other.plist"}};
  makeMac(world);
  const std::string agent = "/Users/ivarrow/Library/LaunchAgents/com.vendor.agent.plist";
  const struct {
    Arguments arguments;
    int exit;
  } steps[] = {
      {{"bootout", "gui/502", agent}, 5},
      {{"bootout", "gui/501",
        "/Users/ivarrow/Library/LaunchAgents/../LaunchAgents/com.vendor.agent.plist"},
       0},
      {{"bootout", "gui/501", agent}, 5},
      {{"bootout", "gui/501"}, 64},
      {{"load", agent}, 64},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(::testing::PrintToString(step.arguments));
    EXPECT_THAT(run("/bin/launchctl", step.arguments), Optional(step.exit));
  }
  EXPECT_THAT(snapshot().launchdJobs, ElementsAre(Field(&LaunchdJob::label, "com.other")));
}

}  // namespace
}  // namespace wrenfold::sim

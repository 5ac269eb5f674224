#include "platform/sim/processes/sim_workspace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "mac_test_fixture.h"
#include "platform/sim/processes/app_lifecycle.h"

namespace wrenfold::sim {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::Optional;
using ::testing::SizeIs;

class SimWorkspaceTest : public MacTest {
 protected:
  SimWorkspaceTest() {
    World world;
    world.programPid = 77;
    world.installedApps = {kempt, writer};
    makeMac(world);
  }
  std::int32_t launch(const AppDefinition& app) {
    return mac->withWorld([&](World& world) { return launchApplication(world, app, 0); });
  }
  std::vector<std::int32_t> activePids() {
    std::vector<std::int32_t> pids;
    for (const auto& process : snapshot().applications) {
      if (process.isActive) {
        pids.push_back(process.pid);
      }
    }
    return pids;
  }

  AppDefinition kempt = appWithItems("Kempt", "com.emberline.kempt", {"Kempt"});
  AppDefinition writer = [] {
    AppDefinition app = appWithItems("DO Vuzizi", "com.ostrin.ai.writer", {"Writer"});
    app.hasIcon = false;
    app.bundleId.reset();
    return app;
  }();
};

TEST_F(SimWorkspaceTest, ListsRunningApplicationsInLaunchOrderAndFindsThemByPidAndBundle) {
  launch(kempt);
  launch(writer);
  launch(kempt);
  SimWorkspace workspace(mac);

  const RunningApplication first{400,
                                 "com.emberline.kempt",
                                 "Kempt",
                                 "/Applications/Kempt.app",
                                 "/Applications/Kempt.app/Contents/MacOS/Kempt",
                                 false};
  EXPECT_THAT(workspace.runningApplications(),
              ElementsAre(first, Field(&RunningApplication::bundleIdentifier, std::nullopt),
                          Field(&RunningApplication::processIdentifier, 402)));
  EXPECT_THAT(workspace.runningApplication(400), Optional(first));
  EXPECT_EQ(workspace.runningApplication(399), std::nullopt);
  EXPECT_THAT(workspace.runningApplications("com.emberline.kempt"),
              ElementsAre(Field(&RunningApplication::processIdentifier, 400),
                          Field(&RunningApplication::processIdentifier, 402)));
  EXPECT_THAT(workspace.runningApplications("com.emberline"), IsEmpty());

  const auto icon = workspace.applicationIcon(400);
  ASSERT_TRUE(icon.has_value());
  EXPECT_EQ(icon->pointWidth, 32);
  EXPECT_EQ(icon->pixelWidth, 64);
  const std::size_t centre = (32 * 64 + 32) * 4;
  EXPECT_THAT(std::vector(icon->rgba.begin() + centre, icon->rgba.begin() + centre + 4),
              ElementsAre(90, 110, 200, 255));
  EXPECT_THAT(std::vector(icon->rgba.begin(), icon->rgba.begin() + 4), ElementsAre(0, 0, 0, 0));
  EXPECT_EQ(workspace.applicationIcon(401), std::nullopt) << "no icon of its own";
  EXPECT_EQ(workspace.applicationIcon(399), std::nullopt);
}

TEST_F(SimWorkspaceTest, TerminateIsDeliveredButAnAppThatIgnoresItStaysUntilForced) {
  kempt.onTerminate = TerminateBehavior::ignores;
  const auto stubborn = launch(kempt);
  const auto polite = launch(writer);
  SimWorkspace workspace(mac);

  EXPECT_TRUE(workspace.terminate(polite));
  EXPECT_EQ(workspace.runningApplication(polite), std::nullopt);
  EXPECT_TRUE(workspace.terminate(stubborn));
  EXPECT_TRUE(workspace.runningApplication(stubborn).has_value());
  EXPECT_THAT(snapshot().statusItems, SizeIs(1));
  EXPECT_TRUE(workspace.forceTerminate(stubborn));
  EXPECT_EQ(workspace.runningApplication(stubborn), std::nullopt);
  EXPECT_THAT(snapshot().statusItems, IsEmpty());

  EXPECT_FALSE(workspace.terminate(stubborn));
  EXPECT_FALSE(workspace.forceTerminate(stubborn));
  EXPECT_THAT(eventsOfKind("terminate-ignored"), SizeIs(1));
}

TEST_F(SimWorkspaceTest, ActivationMakesOneApplicationActive) {
  const auto first = launch(kempt);
  const auto second = launch(writer);
  SimWorkspace workspace(mac);

  EXPECT_TRUE(workspace.activate(first, kActivateAllWindowsIgnoringOtherApps));
  EXPECT_TRUE(workspace.activate(second, 0));
  EXPECT_THAT(activePids(), ElementsAre(second));
  // This program is active itself even when the world does not list its process.
  EXPECT_TRUE(workspace.activate(workspace.currentProcessIdentifier(), 0));
  EXPECT_THAT(activePids(), IsEmpty());
  EXPECT_FALSE(workspace.activate(999, 0));
  EXPECT_THAT(eventsOfKind("activate"),
              ElementsAre(Field(&SimEvent::detail, ElementsAre("400", "3")),
                          Field(&SimEvent::detail, ElementsAre("401", "0")),
                          Field(&SimEvent::detail, ElementsAre("77", "0"))));

  workspace.setActivationPolicy(ActivationPolicy::accessory);
  EXPECT_EQ(snapshot().activationPolicy, ActivationPolicy::accessory);
  EXPECT_THAT(eventsOfKind("activation-policy"),
              ElementsAre(Field(&SimEvent::detail, ElementsAre("accessory"))));
}

TEST_F(SimWorkspaceTest, ApplicationURLOnlyForABundleThatIsReallyOnDisk) {
  SimWorkspace workspace(mac);
  EXPECT_EQ(workspace.urlForApplication("com.emberline.kempt"), std::nullopt);

  fs::create_directories(scratch.path() / "Applications/Kempt.app");
  EXPECT_THAT(workspace.urlForApplication("COM.Emberline.Kempt"),
              Optional(std::string("/Applications/Kempt.app")));
  EXPECT_EQ(workspace.urlForApplication("com.emberline"), std::nullopt);
}

TEST_F(SimWorkspaceTest, OpeningAnInstalledBundleLaunchesItOnceAndThenBringsItForward) {
  fs::create_directories(scratch.path() / "Applications/DO Vuzizi.app");
  SimWorkspace workspace(mac);

  EXPECT_TRUE(workspace.openURL("file:///Applications/DO%20Vuzizi.app/"));
  EXPECT_TRUE(workspace.openURL("file:///Applications/DO Vuzizi.app"));
  const World world = snapshot();
  ASSERT_THAT(world.applications, SizeIs(1));
  EXPECT_EQ(world.applications[0].app, writer);
  EXPECT_TRUE(world.applications[0].isActive);
  EXPECT_THAT(world.statusItems, SizeIs(1));
  EXPECT_THAT(eventsOfKind("launch"), SizeIs(1));
  EXPECT_THAT(eventsOfKind("activate"), SizeIs(2));

  // Installed, but its bundle is not on disk: nothing to open.
  EXPECT_FALSE(workspace.openURL("file:///Applications/Kempt.app"));
  EXPECT_THAT(snapshot().applications, SizeIs(1));
}

TEST_F(SimWorkspaceTest, OtherURLsGoToTheirHandlersAndTextThatIsNoURLIsRefused) {
  fs::create_directories(scratch.path() / "Users/ivarrow/Documents");
  SimWorkspace workspace(mac);
  const std::string pane =
      "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility";

  EXPECT_TRUE(workspace.openURL(pane));
  EXPECT_TRUE(workspace.openURL("https://example.invalid/kempt#downloads"));
  EXPECT_TRUE(workspace.openURL("file:///Users/ivarrow/Documents"));
  EXPECT_FALSE(workspace.openURL("file:///Users/ivarrow/Missing"));
  EXPECT_FALSE(workspace.openURL("not a url"));
  EXPECT_FALSE(workspace.openURL(""));
  workspace.activateFileViewerSelecting(
      {"/Applications/Kempt.app", "/Library/LaunchAgents/a.plist"});

  EXPECT_THAT(
      eventsOfKind("open-url"),
      ElementsAre(Field(&SimEvent::detail, ElementsAre(pane)),
                  Field(&SimEvent::detail, ElementsAre("https://example.invalid/kempt#downloads")),
                  Field(&SimEvent::detail, ElementsAre("file:///Users/ivarrow/Documents")),
                  Field(&SimEvent::detail, ElementsAre("file:///Users/ivarrow/Missing"))));
  EXPECT_THAT(eventsOfKind("reveal"),
              ElementsAre(Field(&SimEvent::detail, ElementsAre("/Applications/Kempt.app",
                                                               "/Library/LaunchAgents/a.plist"))));
  EXPECT_THAT(snapshot().applications, IsEmpty());
}

}  // namespace
}  // namespace wrenfold::sim

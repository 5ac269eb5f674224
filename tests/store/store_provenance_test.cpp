#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "laptop_store_fixture.h"
#include "model/item_labels.h"
#include "store/wrenfold_store.h"
#include "system/login_item_removal.h"

namespace wrenfold {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kHome = "/Users/ivarrow";
constexpr const char* kKemptAgent =
    "/Users/ivarrow/Library/LaunchAgents/com.emberline.kempt.helper.plist";
constexpr const char* kKemptSystemAgent = "/Library/LaunchAgents/com.emberline.kempt.updater.plist";
constexpr const char* kKemptBundle = "/Applications/Kempt.app";
constexpr const char* kKempt = "com.emberline.kempt::item-0";
constexpr const char* kInputMenu = "com.apple.TextInputMenuAgent::item-0";
constexpr std::int32_t kKemptPid = 624;
constexpr std::int32_t kKemptUpdaterPid = 626;

const std::vector<std::string> kKemptSupportFiles = {
    "/Users/ivarrow/Library/Application Support/com.emberline.kempt",
    "/Users/ivarrow/Library/Application Support/Kempt",
    "/Users/ivarrow/Library/Caches/com.emberline.kempt",
    "/Users/ivarrow/Library/Preferences/com.emberline.kempt.plist",
    "/Users/ivarrow/Library/Saved Application State/com.emberline.kempt.savedState",
};

// The default laptop with its store started on a configuration that hides nothing, so the
// start-up leaves the bar as it is; events start empty.
class StoreProvenanceTest : public testing::LaptopStoreFixture {
 protected:
  void SetUp() override {
    LaptopStoreFixture::SetUp();
    startWithConfig(R"({"schemaVersion":4,"presetCustomHidden":{"studio-my-apps":[]}})");
  }
  void TearDown() override { time_->runUntilIdle(); }

  void startWithConfig(const std::string& json) {
    store_ = startStoreWithConfig(json);
    time_->advance(Seconds(10));
    ASSERT_EQ(time_->pendingCount(), 0u);
    world([](sim::World& w) { w.events.clear(); });
  }

  std::vector<std::vector<std::string>> toolRuns() {
    std::vector<std::vector<std::string>> runs;
    for (const sim::SimEvent& event : eventsOfKind("tool")) runs.push_back(event.detail);
    return runs;
  }
  std::vector<std::string> trashedPaths() {
    std::vector<std::string> paths;
    for (const sim::SimEvent& event : eventsOfKind("trash")) paths.push_back(event.detail[0]);
    return paths;
  }
  std::set<std::string> endedPids() {
    std::set<std::string> pids;
    for (const char* kind : {"quit", "force-quit"}) {
      for (const sim::SimEvent& event : eventsOfKind(kind)) pids.insert(event.detail[0]);
    }
    return pids;
  }
  bool onDisk(const std::string& macPath) {
    return std::filesystem::exists(root_.path() / macPath.substr(1));
  }
  void writeOnDisk(const std::string& macPath, const std::string& bytes) {
    const std::filesystem::path host = root_.path() / macPath.substr(1);
    std::filesystem::create_directories(host.parent_path());
    std::ofstream(host) << bytes;
  }
  bool hasItem(const std::string& id) {
    return std::ranges::any_of(store_->items(),
                               [&](const MenuBarItemRecord& r) { return r->id == id; });
  }
  void protect(std::vector<std::string> paths) {
    world([&](sim::World& w) { w.protectedPaths = std::move(paths); });
  }
  void answerAlert(int button, std::optional<bool> checked = std::nullopt) {
    world([&](sim::World& w) { w.alertAnswers.push_back({button, checked}); });
  }

  std::shared_ptr<WrenfoldStore> store_;
};

TEST_F(StoreProvenanceTest, ExplainsEveryKindOfItemOnTheLaptop) {
  const struct {
    const char* id;
    const char* origin;
    bool canDisable;
    bool canUninstall;
    std::vector<std::string> agents;
  } cases[] = {
      {"com.apple.controlcenter::Battery",
       "macOS Control Center Module (Battery)",
       true,
       false,
       {}},
      {"com.apple.controlcenter::Clock", "macOS Control Center Module (Clock)", false, false, {}},
      {"com.apple.controlcenter::ControlCenter",
       "macOS Control Center Module (ControlCenter)",
       false,
       false,
       {}},
      {kInputMenu, "macOS Keyboard Input Source Menu", true, false, {}},
      {"com.apple.Spotlight::item-0", "macOS Spotlight Search Icon", false, false, {}},
      {kKempt,
       "LaunchAgent (com.emberline.kempt.helper.plist)",
       true,
       true,
       {kKemptAgent, kKemptSystemAgent}},
      {"com.1password.1password::item-0",
       "LaunchAgent (com.1password.1password-launcher.plist)",
       true,
       true,
       {"/Library/LaunchAgents/com.1password.1password-launcher.plist"}},
      {"com.ilsen.displays::main", "Login Item / App (Vistrel.app)", true, true, {}},
      {"io.tidewatch.cli::item-0", "Background App (io.tidewatch.cli)", true, false, {}},
      {"com.emberline.wrenfold::main", "Login Item / App (Wrenfold.app)", false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const MenuBarItemProvenance provenance =
        store_->itemActions().diagnoseItemOrigin(item(*store_, c.id));
    EXPECT_EQ(provenance.originCategory, c.origin);
    EXPECT_EQ(provenance.canHolisticallyDisable, c.canDisable);
    EXPECT_EQ(provenance.canUninstallApp, c.canUninstall);
    EXPECT_EQ(provenance.matchingLaunchAgents, c.agents);
  }
  EXPECT_THAT(world([](const sim::World& w) { return w.events; }), IsEmpty());
}

TEST_F(StoreProvenanceTest, OpeningWhyShowsTheSettingsPaneAndTheReason) {
  store_->itemActions().openWhyInMenuBarSettings(item(*store_, kKempt));
  EXPECT_THAT(
      eventsOfKind("open-url"),
      ElementsAre(::testing::Field(
          &sim::SimEvent::detail,
          ElementsAre("x-apple.systempreferences:com.apple.LoginItems-Settings.extension"))));
  EXPECT_EQ(store_->statusMessage(),
            "Why 'Kempt' is in bar: LaunchAgent (com.emberline.kempt.helper.plist) \u00B7 "
            "Auto-started at login by " +
                std::string(kKemptAgent));
}

TEST_F(StoreProvenanceTest, DisablingAnAgentStartedAppUnloadsTrashesAndQuitsAllOfIt) {
  store_->itemActions().disableAutoStart(item(*store_, kKempt));

  EXPECT_THAT(
      toolRuns(),
      ElementsAre(ElementsAre("/usr/bin/osascript", "-e", loginItemDeleteScript("Kempt", "Kempt")),
                  ElementsAre("/bin/launchctl", "bootout", "gui/501", kKemptAgent),
                  ElementsAre("/bin/launchctl", "bootout", "gui/501", kKemptSystemAgent)));
  EXPECT_THAT(eventsOfKind("unload"), ::testing::SizeIs(2));
  EXPECT_THAT(trashedPaths(), ElementsAre(kKemptAgent));
  EXPECT_TRUE(onDisk(std::string(kHome) + "/.Trash/com.emberline.kempt.helper.plist"));
  EXPECT_TRUE(onDisk(kKemptSystemAgent));
  EXPECT_THAT(world([](const sim::World& w) { return w.loginItems; }),
              Not(Contains(::testing::Field(&sim::LoginItemEntry::name, "Kempt"))));
  EXPECT_EQ(endedPids(),
            (std::set<std::string>{std::to_string(kKemptPid), std::to_string(kKemptUpdaterPid)}));
  EXPECT_EQ(store_->statusMessage(),
            "Holistically disabled com.emberline.kempt.helper.plist, removed Login Item, and quit "
            "Kempt");

  time_->advance(Seconds(0.85));
  EXPECT_TRUE(hasItem(kKempt));
  time_->advance(Seconds(0.1));
  EXPECT_FALSE(hasItem(kKempt));
}

TEST_F(StoreProvenanceTest, AnAgentThatCannotBeMovedIsNotReportedAsDisabled) {
  protect({kKemptAgent});
  store_->itemActions().disableAutoStart(item(*store_, kKempt));
  EXPECT_THAT(eventsOfKind("unload"), ::testing::SizeIs(2));
  EXPECT_TRUE(onDisk(kKemptAgent));
  EXPECT_EQ(store_->statusMessage(),
            "Holistically removed Kempt from Login Items and quit process \u00B7 could not move "
            "com.emberline.kempt.helper.plist to Trash");
}

TEST_F(StoreProvenanceTest, TurningOffTheInputMenuWritesBothScopesAndForgetsItsHiddenKeys) {
  startWithConfig(R"({"schemaVersion":4,
      "hiddenKeys":["com.apple.TextInputMenuAgent","com.emberline.kempt::quiver",
                    "com.apple.TextInputMenuAgent::item-0","com.ilsen.cyclet::main"],
      "presetCustomHidden":{"studio-my-apps":["com.apple.TextInputMenuAgent",
                    "com.emberline.kempt::quiver","com.apple.TextInputMenuAgent::item-0",
                    "com.ilsen.cyclet::main"]}})");
  store_->itemActions().disableAutoStart(item(*store_, kInputMenu));

  EXPECT_THAT(toolRuns(),
              ElementsAre(ElementsAre("/usr/bin/defaults", "write", "com.apple.TextInputMenu",
                                      "visible", "-bool", "false"),
                          ElementsAre("/usr/bin/defaults", "-currentHost", "write",
                                      "com.apple.TextInputMenu", "visible", "-bool", "false"),
                          ElementsAre("/usr/bin/killall", "TextInputMenuAgent")));
  world([](const sim::World& w) {
    EXPECT_EQ(w.preferences.at("com.apple.TextInputMenu").at("visible"), PreferenceValue{false});
    EXPECT_EQ(w.currentHostPreferences.at("com.apple.TextInputMenu").at("visible"),
              PreferenceValue{false});
  });
  const std::vector<std::string> kept = {"com.emberline.kempt::quiver", "com.ilsen.cyclet::main"};
  EXPECT_EQ(store_->config().hiddenKeys, kept);
  EXPECT_EQ(savedConfig(*store_).hiddenKeys, kept);
  EXPECT_EQ(store_->statusMessage(), "Holistically disabled macOS Input Source menu bar icon");

  time_->advance(Seconds(0.9));
  EXPECT_FALSE(hasItem(kInputMenu));
}

TEST_F(StoreProvenanceTest, ModulesAreRemovedThroughControlCenterButNotTheFixedOnes) {
  const std::string before = store_->statusMessage();
  store_->itemActions().disableAutoStart(item(*store_, "com.apple.controlcenter::Clock"));
  EXPECT_THAT(toolRuns(), IsEmpty());
  EXPECT_EQ(store_->statusMessage(), before);

  store_->itemActions().disableAutoStart(item(*store_, "com.apple.controlcenter::Battery"));
  EXPECT_EQ(store_->statusMessage(), "Removed 'Battery' in macOS Control Center menu bar");
  EXPECT_THAT(toolRuns().back(), ElementsAre("/usr/bin/killall", "ControlCenter"));
}

TEST_F(StoreProvenanceTest, UninstallMovesExactlyWhatTheAlertListedAndForgetsTheItem) {
  startWithConfig(R"({"schemaVersion":4,
      "hiddenKeys":["com.emberline.kempt::quiver","com.emberline.kemptlike::main"],
      "pinnedKeys":["com.emberline.kempt","com.emberline.kemptlike::main",
                    "com.emberline.kempt::item-0","com.ilsen.displays::main"],
      "presetCustomHidden":{"studio-my-apps":["com.emberline.kempt::quiver",
                    "com.emberline.kemptlike::main"]}})");
  ASSERT_THAT(store_->config().orderedKeys, Contains(kKempt));
  store_->itemActions().promptAndUninstallApp(item(*store_, kKempt));

  const auto alerts = eventsOfKind("alert");
  ASSERT_THAT(alerts, ::testing::SizeIs(1));
  EXPECT_EQ(alerts[0].detail[0], "Uninstall Kempt.app & Stop Background Processes?");
  // Each path with what it holds on the laptop's disk.
  const std::vector<std::string> supportSizes = {"61 bytes", "34 bytes", "0 bytes", "82 bytes",
                                                 "0 bytes"};
  std::string listed =
      "App Bundle to Move to Trash:\n  \u2022 /Applications/Kempt.app (1.2 KB)\n\n"
      "LaunchAgents to Unload & Move to Trash:\n  \u2022 " +
      std::string(kKemptAgent) + " (426 bytes)\n  \u2022 " + kKemptSystemAgent +
      " (240 bytes)\n\nApp Support, Caches & Preferences:";
  for (std::size_t file = 0; file < kKemptSupportFiles.size(); ++file) {
    listed += "\n  \u2022 " + kKemptSupportFiles[file] + " (" + supportSizes[file] + ")";
  }
  EXPECT_EQ(alerts[0].detail[1],
            listed +
                "\n\nAll items are moved to your macOS Trash so nothing is permanently lost "
                "if you ever need to restore them.");

  // The processes are asked at once; the files move once they have had time to quit.
  EXPECT_EQ(endedPids(),
            (std::set<std::string>{std::to_string(kKemptPid), std::to_string(kKemptUpdaterPid)}));
  EXPECT_THAT(trashedPaths(), ElementsAre(kKemptAgent, kKemptSystemAgent));
  time_->advance(Seconds(0.18));

  std::vector<std::string> expectedMoves = {kKemptAgent, kKemptSystemAgent, kKemptBundle};
  expectedMoves.insert(expectedMoves.end(), kKemptSupportFiles.begin(), kKemptSupportFiles.end());
  EXPECT_EQ(trashedPaths(), expectedMoves);
  for (const sim::SimEvent& moved : eventsOfKind("trash")) {
    SCOPED_TRACE(moved.detail[0]);
    EXPECT_FALSE(onDisk(moved.detail[0]));
    EXPECT_TRUE(onDisk(moved.detail[1]));
  }
  EXPECT_THAT(toolRuns().front(),
              ElementsAre("/usr/bin/osascript", "-e", loginItemDeleteScript("Kempt", "Kempt")));

  const WrenfoldConfig config = store_->config();
  EXPECT_EQ(config.hiddenKeys, std::vector<std::string>{"com.emberline.kemptlike::main"});
  EXPECT_EQ(config.pinnedKeys, (std::vector<std::string>{"com.emberline.kemptlike::main",
                                                         "com.ilsen.displays::main"}));
  EXPECT_THAT(config.orderedKeys, Not(Contains(kKempt)));
  EXPECT_EQ(savedConfig(*store_), config);
  EXPECT_EQ(config.presetCustomHidden.at("studio-my-apps"), config.hiddenKeys);
  EXPECT_EQ(store_->statusMessage(),
            "Uninstalled Kempt.app (moved to Trash & stopped background processes)");

  time_->advance(Seconds(0.8));
  EXPECT_FALSE(hasItem(kKempt));
}

// The program killed right after its Nth move into the Trash: the Mac as it kept itself just
// before that move, and the disk with the move made.
struct Killed {};

TEST_F(StoreProvenanceTest, AnUninstallOrDisableCutShortFinishesWhenAskedAgain) {
  enum class Operation { uninstall, disable };
  const struct {
    Operation operation;
    int killedAfterMoves;
  } cases[] = {
      {Operation::uninstall, 1}, {Operation::uninstall, 3}, {Operation::uninstall, 4},
      {Operation::uninstall, 6}, {Operation::uninstall, 8}, {Operation::disable, 1},
  };
  // A second agent of the user's, so that a disable too moves more than once.
  const std::string secondAgent =
      std::string(kHome) + "/Library/LaunchAgents/com.emberline.kempt.second.plist";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.operation == Operation::uninstall ? "uninstall" : "disable") +
                 " killed after move " + std::to_string(c.killedAfterMoves));
    restartMacOnEmptyDisk();
    platform_.files->writeFileAtomically(
        secondAgent,
        "<plist><dict><key>Label</key><string>com.emberline.kempt.second</string>"
        "</dict></plist>");
    world([&](sim::World& w) {
      w.launchdJobs.push_back({"com.emberline.kempt.second", secondAgent});
    });
    startWithConfig(R"({"schemaVersion":4,"pinnedKeys":["com.emberline.kempt::item-0"]})");
    std::optional<sim::World> kept;
    int moves = 0;
    mac_->keepWorldBeforeTrashing([&](const sim::World& world) {
      if (moves++ == c.killedAfterMoves) throw Killed{};
      kept = world;
      return true;
    });
    answerAlert(kAlertFirstButtonReturn, true);
    const auto operate = [&](WrenfoldStore& store) {
      if (c.operation == Operation::disable) {
        store.itemActions().disableAutoStart(item(store, kKempt));
      } else if (const auto pending = store.itemActions().interruptedUninstall()) {
        EXPECT_EQ(pending->bundlePath, kKemptBundle);
        store.itemActions().finishInterruptedUninstall();
      } else {
        store.itemActions().promptAndUninstallApp(item(store, kKempt));
      }
      time_->advance(Seconds(1));
    };
    EXPECT_THROW(operate(*store_), Killed);

    store_.reset();
    time_ = std::make_shared<sim::VirtualTime>();
    mac_ = std::make_shared<sim::SimulatedMac>(root_.path(), *kept, timeServices());
    platform_ = sim::makeSimulatedPlatform(mac_);
    store_ = startStore();
    answerAlert(kAlertFirstButtonReturn, true);
    operate(*store_);

    const sim::World world = mac_->withWorld([](const sim::World& w) { return w; });
    for (const auto& job : world.launchdJobs) EXPECT_THAT(job.label, Not(HasSubstr("kempt")));
    for (const auto& login : world.loginItems) EXPECT_NE(login.name, "Kempt");
    for (const auto& running : world.applications) {
      EXPECT_NE(running.app.bundleId, "com.emberline.kempt") << running.pid;
    }
    EXPECT_FALSE(onDisk(kKemptAgent));
    EXPECT_FALSE(onDisk(secondAgent));
    if (c.operation == Operation::uninstall) {
      EXPECT_FALSE(onDisk(kKemptBundle));
      EXPECT_FALSE(onDisk(kKemptSystemAgent));
      for (const std::string& file : kKemptSupportFiles) EXPECT_FALSE(onDisk(file)) << file;
      EXPECT_EQ(store_->itemActions().interruptedUninstall(), std::nullopt);
      EXPECT_THAT(store_->config().pinnedKeys, Not(Contains(kKempt)));
      EXPECT_EQ(store_->statusMessage(),
                "Uninstalled Kempt.app (moved to Trash & stopped background processes)");
    }
  }
}

// Kempt with every kind of leftover an application can have: all of it is listed with its size and
// ends up in the Trash, except the launch daemon, which only an administrator may remove.
TEST_F(StoreProvenanceTest, UninstallLeavesNothingOfTheAppOutsideTheTrashButItsDaemon) {
  const std::string library = std::string(kHome) + "/Library/";
  // Each place, and a file in it (the cookies are a file of their own).
  const std::vector<std::pair<std::string, std::string>> leftovers = {
      {library + "Containers/com.emberline.kempt", "/Data/state.db"},
      {library + "Group Containers/T4M1.com.emberline.kempt", "/shared.db"},
      {library + "HTTPStorages/com.emberline.kempt", "/httpstorages.sqlite"},
      {library + "Logs/Kempt", "/kempt.log"},
      {library + "WebKit/com.emberline.kempt", "/WebsiteData/local.db"},
      {library + "Cookies/com.emberline.kempt.binarycookies", ""},
      {library + "Application Scripts/com.emberline.kempt", "/run.sh"},
  };
  const std::string sibling = library + "Group Containers/T4M1.com.emberline.kemptlike/x.db";
  const std::string daemon = "/Library/LaunchDaemons/com.emberline.kempt.helperd.plist";
  for (const auto& [place, file] : leftovers) writeOnDisk(place + file, std::string(2500, 'k'));
  writeOnDisk(sibling, "not Kempt's");
  writeOnDisk(daemon, "<plist/>");

  store_->itemActions().promptAndUninstallApp(item(*store_, kKempt));
  const std::string listed = eventsOfKind("alert").at(0).detail[1];
  for (const auto& [place, file] : leftovers) {
    EXPECT_THAT(listed, HasSubstr("\u2022 " + place + " (2.5 KB)\n")) << place;
  }
  EXPECT_THAT(listed, HasSubstr("\u2022 " + daemon +
                                " (8 bytes)\n    sudo launchctl bootout "
                                "system '" +
                                daemon + "' && sudo mv '" + daemon + "' ~/.Trash/"));
  EXPECT_THAT(listed, Not(HasSubstr("kemptlike")));

  time_->advance(Seconds(0.18));
  for (const auto& [place, file] : leftovers) EXPECT_FALSE(onDisk(place)) << place;
  for (const std::string& path : kKemptSupportFiles) EXPECT_FALSE(onDisk(path)) << path;
  EXPECT_FALSE(onDisk(kKemptBundle));
  EXPECT_TRUE(onDisk(sibling));
  EXPECT_TRUE(onDisk(daemon));
  EXPECT_EQ(store_->statusMessage(),
            "Uninstalled Kempt.app (moved to Trash & stopped background processes) \u00B7 1 launch "
            "daemon left for an administrator");
}

TEST_F(StoreProvenanceTest, UntickingTheCheckboxKeepsTheSupportFiles) {
  answerAlert(kAlertFirstButtonReturn, false);
  store_->itemActions().promptAndUninstallApp(item(*store_, kKempt));
  time_->advance(Seconds(0.18));
  EXPECT_EQ(trashedPaths(),
            (std::vector<std::string>{kKemptAgent, kKemptSystemAgent, kKemptBundle}));
  for (const std::string& file : kKemptSupportFiles) EXPECT_TRUE(onDisk(file)) << file;
}

TEST_F(StoreProvenanceTest, AnAppThatIgnoresTheRequestIsForcedAfterTheGracePeriod) {
  const MenuBarItemRecord outlook = item(*store_, "com.microsoft.Outlook::item-0");
  store_->itemActions().promptAndUninstallApp(outlook);
  EXPECT_EQ(
      eventsOfKind("alert")[0].detail[1],
      "App Bundle to Move to Trash:\n  \u2022 /Applications/Microsoft Outlook.app (600 bytes)\n\n"
      "All items are moved to your macOS Trash so nothing is permanently lost if you ever "
      "need to restore them.");
  const auto ignored = eventsOfKind("terminate-ignored");
  ASSERT_THAT(ignored, ::testing::SizeIs(1));
  EXPECT_THAT(eventsOfKind("force-quit"), IsEmpty());

  time_->advance(Seconds(0.18));
  const auto forced = eventsOfKind("force-quit");
  ASSERT_THAT(forced, ::testing::SizeIs(1));
  EXPECT_EQ(forced[0].detail[0], "733");
  EXPECT_NEAR(forced[0].time - ignored[0].time, 0.18, 1e-6);
  EXPECT_EQ(trashedPaths(), std::vector<std::string>{"/Applications/Microsoft Outlook.app"});
}

TEST_F(StoreProvenanceTest, ABundleThatCannotMoveIsRevealedWithEverythingElseDone) {
  protect({kKemptBundle});
  store_->itemActions().promptAndUninstallApp(item(*store_, kKempt));
  time_->advance(Seconds(0.18));

  EXPECT_TRUE(onDisk(kKemptBundle));
  EXPECT_EQ(endedPids(),
            (std::set<std::string>{std::to_string(kKemptPid), std::to_string(kKemptUpdaterPid)}));
  EXPECT_THAT(trashedPaths(), Not(Contains(kKemptBundle)));
  EXPECT_THAT(trashedPaths(), ::testing::SizeIs(2 + kKemptSupportFiles.size()));
  EXPECT_THAT(store_->config().orderedKeys, Not(Contains(kKempt)));
  EXPECT_THAT(eventsOfKind("reveal"),
              ElementsAre(::testing::Field(&sim::SimEvent::detail, ElementsAre(kKemptBundle))));
  EXPECT_EQ(store_->statusMessage(),
            "Stopped Kempt (could not move /Applications/Kempt.app without Finder permissions; "
            "revealed in Finder)");
}

TEST_F(StoreProvenanceTest, CancellingOrASystemComponentChangesNothingOnTheMac) {
  const std::string before = store_->statusMessage();
  answerAlert(1001);
  store_->itemActions().promptAndUninstallApp(item(*store_, kKempt));
  EXPECT_EQ(store_->statusMessage(), before);
  EXPECT_EQ(time_->pendingCount(), 0u);

  store_->itemActions().promptAndUninstallApp(item(*store_, "com.apple.Spotlight::item-0"));
  EXPECT_EQ(store_->statusMessage(),
            "Spotlight is a macOS system component and cannot be uninstalled");

  EXPECT_THAT(eventsOfKind("alert"), ::testing::SizeIs(1));
  EXPECT_THAT(toolRuns(), IsEmpty());
  EXPECT_THAT(trashedPaths(), IsEmpty());
  EXPECT_THAT(endedPids(), IsEmpty());
}

TEST_F(StoreProvenanceTest, RevealsTheBundleOrTheExecutableAndTheAgents) {
  store_->itemActions().revealAppInFinder(item(*store_, kKempt));
  EXPECT_EQ(store_->statusMessage(), "Revealed /Applications/Kempt.app in Finder");
  store_->itemActions().revealAppInFinder(item(*store_, "io.tidewatch.cli::item-0"));
  EXPECT_EQ(store_->statusMessage(), "Revealed /usr/local/bin/tidewatch in Finder");
  store_->itemActions().revealLaunchAgentInFinder(item(*store_, kKempt));
  EXPECT_EQ(store_->statusMessage(), "Revealed " + std::string(kKemptAgent) + " in Finder");

  store_->itemActions().revealAppInFinder(item(*store_, "com.apple.controlcenter::Battery"));
  EXPECT_EQ(store_->statusMessage(), "No application bundle on disk for Battery");
  store_->itemActions().revealLaunchAgentInFinder(item(*store_, "com.ilsen.displays::main"));
  EXPECT_EQ(store_->statusMessage(), "No application bundle on disk for Battery");

  std::vector<std::vector<std::string>> revealed;
  for (const sim::SimEvent& event : eventsOfKind("reveal")) revealed.push_back(event.detail);
  EXPECT_THAT(revealed,
              ElementsAre(ElementsAre(kKemptBundle), ElementsAre("/usr/local/bin/tidewatch"),
                          ElementsAre(kKemptAgent, kKemptSystemAgent)));
}

}  // namespace
}  // namespace wrenfold

#include "system/launch_agents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/simulated_mac_fixture.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kUserAgents = "/Users/ivarrow/Library/LaunchAgents/";
constexpr const char* kSystemAgents = "/Library/LaunchAgents/";

// Agents in both directories, in both formats, with every way a file can match or fail to.
constexpr const char* kAgentsScenario = R"({"files": [
  {"path": "~/Library/LaunchAgents/com.emberline.kempt.helper.plist",
   "plist": {"Label": "com.emberline.kempt.helper",
             "ProgramArguments": ["/Applications/Kempt.app/Contents/MacOS/Kempt"]}},
  {"path": "~/Library/LaunchAgents/local.studio.bridge.plist",
   "plist": {"Label": "local.studio.bridge",
             "ProgramArguments": ["/applications/noteweir midi bridge.app/Contents/MacOS/Bridge",
                                  "--headless"]}},
  {"path": "~/Library/LaunchAgents/com.google.keystone.agent.plist", "format": "binary",
   "plist": {"Label": "com.google.keystone.agent"}},
  {"path": "~/Library/LaunchAgents/mistyped.plist",
   "plist": {"Label": 5, "Program": ["/Applications/Kempt.app/Contents/MacOS/Kempt"],
             "ProgramArguments": ["/Applications/Kempt.app/Contents/MacOS/Kempt", 3]}},
  {"path": "~/Library/LaunchAgents/list.plist", "plist": ["com.emberline.kempt"]},
  {"path": "~/Library/LaunchAgents/unfinished.plist", "text": "<?xml version=\"1.0\"?><plist>"},
  {"path": "~/Library/LaunchAgents/com.emberline.kempt.notes.txt", "text": "not an agent"},
  {"path": "/Library/LaunchAgents/com.emberline.kempt.updater.plist", "format": "binary",
   "plist": {"Label": "com.emberline.kempt.updater"}},
  {"path": "/Library/LaunchAgents/com.apple.music.helper.plist",
   "plist": {"Label": "com.apple.music.helper",
             "Program": "/System/Applications/Music.app/Contents/MacOS/MusicHelper"}},
  {"path": "/Library/LaunchAgents/com.vendor.helper.plist", "format": "binary",
   "plist": {"Label": "com.vendor.helper", "Program": "/opt/vendor/RAYCAST-helper"}}
]})";

class LaunchAgentsTest : public testing::SimulatedMacFixture {
 protected:
  void SetUp() override { startMac(kAgentsScenario); }

  std::vector<std::string> agentsFor(const std::string& bundleId, const std::string& appName,
                                     const std::optional<std::string>& topLevelAppURL) {
    MenuBarItemFields item;
    item.bundleId = bundleId;
    item.appName = appName;
    return findMatchingLaunchAgents(*platform_.files, item, topLevelAppURL);
  }
};

TEST_F(LaunchAgentsTest, FindsTheUsersAgentsBeforeTheSystemWideOnes) {
  EXPECT_THAT(agentsFor("com.emberline.kempt", "Kempt", "/Applications/Kempt.app"),
              ElementsAre(std::string(kUserAgents) + "com.emberline.kempt.helper.plist",
                          std::string(kSystemAgents) + "com.emberline.kempt.updater.plist"));
}

TEST_F(LaunchAgentsTest, MatchesByFileNameTokenLabelOrApplicationPath) {
  const struct {
    const char* name;
    std::string bundleId;
    std::string appName;
    std::optional<std::string> topLevelAppURL;
    std::vector<std::string> expected;
  } cases[] = {
      {"arguments name the bundle, in other letter case",
       "com.noteweir.midi-bridge",
       "MIDI Bridge",
       "/Applications/Noteweir MIDI Bridge.app",
       {std::string(kUserAgents) + "local.studio.bridge.plist"}},
      {"the system's own application still matches by its path",
       "com.apple.Music",
       "Music",
       "/System/Applications/Music.app",
       {std::string(kSystemAgents) + "com.apple.music.helper.plist"}},
      {"a vendor's token found in the program, whatever its case",
       "com.raycast.macos",
       "Raycast",
       std::nullopt,
       {std::string(kSystemAgents) + "com.vendor.helper.plist"}},
      {"the application name brings the vendor's updater",
       "com.example.sync",
       "Google Drive",
       std::nullopt,
       {std::string(kUserAgents) + "com.google.keystone.agent.plist"}},
      {"a bundle identifier of five letters is no token", "kempt", "Kempt", std::nullopt, {}},
      {"a system bundle identifier is no token",
       "com.apple.music.helper",
       "Music",
       std::nullopt,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(agentsFor(c.bundleId, c.appName, c.topLevelAppURL), c.expected);
  }
}

TEST_F(LaunchAgentsTest, UnreadableDirectoriesMatchNothing) {
  startMacOnEmptyDisk(R"({})");
  EXPECT_THAT(agentsFor("com.emberline.kempt", "Kempt", "/Applications/Kempt.app"), IsEmpty());
}

TEST_F(LaunchAgentsTest, BootOutNamesTheUsersGuiDomain) {
  bootOutLaunchAgent(*platform_.tools, 501, std::string(kUserAgents) + "a.plist");
  EXPECT_THAT(
      world([](const sim::World& w) { return w.events.back().detail; }),
      ElementsAre("/bin/launchctl", "bootout", "gui/501", std::string(kUserAgents) + "a.plist"));
}

}  // namespace
}  // namespace wrenfold

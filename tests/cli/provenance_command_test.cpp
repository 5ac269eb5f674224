#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "wrenfold_runner.h"

namespace wrenfold {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using testing::RunResult;

// Why an item is there, and removing what puts it there, from the command line.
class ProvenanceCommandTest : public ::testing::Test {
 protected:
  std::vector<std::string> trashed() {
    std::vector<std::string> names;
    const auto trash = runner_.dataDirectory() / "Users/ivarrow/.Trash";
    if (!std::filesystem::exists(trash)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(trash)) {
      names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
  }

  // Places the Trash may not take from, in the world the commands run on.
  void setProtected(const json& paths) {
    if (!std::filesystem::exists(runner_.dataDirectory() / ".world.json")) {
      ASSERT_EQ(runner_.run({"status"}).exitStatus, 0);
    }
    const auto file = runner_.dataDirectory() / ".world.json";
    json world = json::parse(std::ifstream(file));
    world["protectedPaths"] = paths;
    std::ofstream(file) << world.dump();
  }

  testing::WrenfoldRunner runner_;
};

TEST_F(ProvenanceCommandTest, WhyNamesTheOriginAndWhatCanBeDone) {
  struct Case {
    std::string item;
    std::string originCategory;
    bool canDisable;
    bool canUninstall;
  };
  const std::vector<Case> cases = {
      {"clock", "macOS Control Center Module (Clock)", false, false},
      {"kempt", "LaunchAgent (com.emberline.kempt.helper.plist)", true, true},
      {"tidewatch", "Background App (io.tidewatch.cli)", true, false},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.item);
    const RunResult result = runner_.run({"why", expected.item, "--json"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const json origin = json::parse(result.out);
    EXPECT_EQ(origin["originCategory"], expected.originCategory);
    EXPECT_EQ(origin["canHolisticallyDisable"], expected.canDisable);
    EXPECT_EQ(origin["canUninstallApp"], expected.canUninstall);
  }
  EXPECT_THAT(runner_.run({"why", "kempt"}).out,
              HasSubstr("Agent:      /Library/LaunchAgents/com.emberline.kempt.updater.plist\n"));
}

TEST_F(ProvenanceCommandTest, UninstallShowsTheAlertAndMovesNothingUnlessConfirmed) {
  const RunResult refused = runner_.run({"uninstall", "kempt"});
  EXPECT_EQ(refused.exitStatus, 2);
  EXPECT_THAT(refused.out, HasSubstr("Uninstall Kempt.app & Stop Background Processes?"));
  EXPECT_THAT(refused.out, HasSubstr("[x] Also move Application Support, Caches & Preferences"));
  EXPECT_THAT(refused.err, HasSubstr("nothing was moved: confirm on a terminal, or pass --yes"));
  EXPECT_THAT(trashed(), IsEmpty());

  const RunResult confirmed = runner_.run({"uninstall", "kempt", "--yes", "--keep-support-files"});
  ASSERT_EQ(confirmed.exitStatus, 0) << confirmed.err;
  EXPECT_THAT(confirmed.out, HasSubstr("[ ] Also move"));
  EXPECT_THAT(confirmed.out,
              HasSubstr("Uninstalled Kempt.app (moved to Trash & stopped background processes)"));
  EXPECT_THAT(trashed(), ::testing::ElementsAre("Kempt.app", "com.emberline.kempt.helper.plist",
                                                "com.emberline.kempt.updater.plist"));
  EXPECT_THAT(runner_.run({"status"}).out, Not(HasSubstr("com.emberline.kempt")));
}

TEST_F(ProvenanceCommandTest, AnUninstallLeavingTheBundleFailsAndRunningItAgainFinishesIt) {
  setProtected({"/Applications/Kempt.app"});

  const RunResult stopped = runner_.run({"uninstall", "kempt", "--yes"});
  EXPECT_EQ(stopped.exitStatus, 1);
  EXPECT_THAT(stopped.out, HasSubstr("could not move /Applications/Kempt.app"));
  EXPECT_THAT(stopped.err, HasSubstr("/Applications/Kempt.app is still in place"));
  EXPECT_THAT(runner_.run({"status"}).out, Not(HasSubstr("com.emberline.kempt")));

  setProtected(json::array());
  const RunResult finished = runner_.run({"uninstall", "kempt", "--yes"});
  ASSERT_EQ(finished.exitStatus, 0) << finished.err;
  EXPECT_THAT(finished.out, HasSubstr("Uninstall Kempt.app & Stop Background Processes?"));
  EXPECT_THAT(finished.out, HasSubstr("Uninstalled Kempt.app"));
  EXPECT_THAT(trashed(), ::testing::Contains("Kempt.app"));
  // Done: the same words now name whatever else matches them, as they did before.
  EXPECT_THAT(runner_.run({"uninstall", "kempt"}).out, Not(HasSubstr("Kempt.app")));
}

TEST_F(ProvenanceCommandTest, ADisableLeavingAnAgentOfTheUsersFails) {
  setProtected({"/Users/ivarrow/Library/LaunchAgents"});
  const RunResult result = runner_.run({"disable", "kempt"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_THAT(result.out, HasSubstr("could not move com.emberline.kempt.helper.plist to Trash"));
  EXPECT_THAT(result.err, HasSubstr("com.emberline.kempt.helper.plist is still in place and "
                                    "starts it again at login"));
}

TEST_F(ProvenanceCommandTest, WhatCannotBeDoneIsRefused) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"disable", "clock"}, "'Clock' cannot be switched off"},
      {{"uninstall", "spotlight", "--yes"}, "'Spotlight' cannot be uninstalled"},
      {{"reveal", "hushmark", "--agents"}, "no launch agent starts 'Hushmark'"},
  };
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.arguments.front());
    const RunResult result = runner_.run(refused.arguments);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_THAT(result.err, HasSubstr(refused.message));
  }
  EXPECT_THAT(trashed(), IsEmpty());
}

}  // namespace
}  // namespace wrenfold

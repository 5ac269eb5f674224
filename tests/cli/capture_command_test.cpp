#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "wrenfold_runner.h"

namespace wrenfold {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using testing::RunResult;

class CaptureCommandTest : public ::testing::Test {
 protected:
  json runJson(const std::vector<std::string>& arguments) {
    RunResult result = runner_.run(arguments);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    return json::parse(result.out);
  }

  testing::WrenfoldRunner runner_;
};

const json* findItem(const json& items, const std::string& id) {
  auto found = std::ranges::find_if(items, [&](const json& item) { return item["id"] == id; });
  return found == items.end() ? nullptr : &*found;
}

TEST_F(CaptureCommandTest, StatusOfAFreshMacListsTheCapturedBarWithItsContract) {
  json status = runJson({"status", "--json"});

  ASSERT_GE(status["items"].size(), 25u);
  for (const char* field : {"id",
                            "pid",
                            "windowID",
                            "bundleId",
                            "appName",
                            "itemTitle",
                            "itemDescription",
                            "x",
                            "y",
                            "width",
                            "height",
                            "isBehindNotchOrOffscreen",
                            "isOwnAppDefault",
                            "isSystemControlCenter",
                            "controlCenterDefaultsKey",
                            "fallbackSymbol",
                            "shortBadgeText",
                            "displayLabel",
                            "compactStripLabel",
                            "fixed",
                            "hidden",
                            "pinned",
                            "moved",
                            "slot"}) {
    EXPECT_TRUE(status["items"][0].contains(field)) << field;
  }
  for (const char* field : {"onBarRightToLeft", "hiddenFromBar", "behindNotch", "savedPixels",
                            "activePresetId", "statusMessage"}) {
    EXPECT_TRUE(status.contains(field)) << field;
  }
  // The program runs: its own item stands fixed right of every movable item, the spacer is none.
  const json* own = findItem(status["items"], "com.emberline.wrenfold::main");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ((*own)["fixed"], true);
  EXPECT_EQ(status["onBarRightToLeft"][2], "com.emberline.wrenfold::main");
  const json* switcher = findItem(status["items"], "com.apple.controlcenter::UserSwitcher");
  ASSERT_NE(switcher, nullptr);
  EXPECT_EQ((*switcher)["hidden"], true);
  EXPECT_EQ((*switcher)["slot"], nullptr);
  EXPECT_GE(status["behindNotch"].size(), 1u);
}

TEST_F(CaptureCommandTest, ScanReportsTheCountAndCandidatesMarkWhatIsThere) {
  RunResult scan = runner_.run({"scan"});
  ASSERT_EQ(scan.exitStatus, 0) << scan.err;
  EXPECT_THAT(scan.out, ::testing::MatchesRegex("Captured live menu bar \\([0-9]+ items\\)\n"));

  json candidates = runJson({"candidates", "--json"})["candidates"];
  const json* wifi = findItem(candidates, "cc-UserSwitcher");
  ASSERT_NE(wifi, nullptr);
  EXPECT_EQ((*wifi)["isCurrentlyActive"], true);
  const json* airDrop = findItem(candidates, "cc-AirDrop");
  ASSERT_NE(airDrop, nullptr);
  EXPECT_EQ((*airDrop)["isCurrentlyActive"], false);
  const json* cyclet = findItem(candidates, "app-com.ilsen.cyclet");
  ASSERT_NE(cyclet, nullptr);
  EXPECT_EQ((*cyclet)["isCurrentlyActive"], false);
}

TEST_F(CaptureCommandTest, StatusOfAnIndependentlyWrittenScenario) {
  const std::filesystem::path scenario = runner_.dataDirectory().parent_path() / "small.json";
  std::ofstream(scenario) << R"({
    "screen": {"width": 1000, "notch": null, "appMenusEndX": 300},
    "accessibility": {"trusted": true},
    "installedApps": [{"bundlePath": "/Applications/Vlc.app", "bundleId": "org.videolan.vlc",
                       "name": "VLC", "statusItems": [{"windowTitle": "statusBarItem", "length": 26,
                                                        "axDescription": "VLC"}]}],
    "applications": [{"pid": 612, "app": "org.videolan.vlc"}],
    "statusItems": [{"owner": 612}]
  })";
  ASSERT_EQ(runner_.run({"world", "reset", "--scenario", scenario.string()}).exitStatus, 0);

  json status = runJson({"status", "--json"});
  const json* vlc = findItem(status["items"], "org.videolan.vlc::item-0");
  ASSERT_NE(vlc, nullptr);
  EXPECT_EQ((*vlc)["fallbackSymbol"], "cone.fill");
  EXPECT_EQ((*vlc)["displayLabel"], "VLC");
  EXPECT_EQ((*vlc)["isBehindNotchOrOffscreen"], false);
  EXPECT_NE(findItem(status["items"], "com.emberline.wrenfold::main"), nullptr);
}

}  // namespace
}  // namespace wrenfold

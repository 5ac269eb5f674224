#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "wrenfold_runner.h"

namespace wrenfold {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::RunResult;

// Kempt's icon and a meter, then this program's spacer pushing what is left of it off screen.
constexpr char kSpacerScenario[] = R"({
  "screen": {"width": 1000, "notch": null, "appMenusEndX": 400},
  "installedApps": [
    {"bundlePath": "/Applications/Kempt.app", "bundleId": "com.emberline.kempt", "name": "Kempt",
     "statusItems": [{"windowTitle": "KemptStatusItem", "length": 28},
                     {"windowTitle": "quiver", "length": 76}]}
  ],
  "applications": [{"pid": 612, "app": "com.emberline.kempt"}],
  "programPid": 700,
  "statusItems": [
    {"owner": 612, "item": "Item-0", "windowNumber": 41},
    {"owner": 700, "createdByProgram": true, "windowNumber": 42,
     "item": {"windowTitle": "WrenfoldHiddenSpacerItem", "length": 10000}},
    {"owner": "Kempt", "item": "Item-1", "windowNumber": 43}
  ]
})";

class WorldCommandTest : public ::testing::Test {
 protected:
  RunResult run(const std::vector<std::string>& arguments) { return runner_.run(arguments); }

  std::string writeScenario(const std::string& name, const std::string& text) {
    const std::filesystem::path path = scenarios_.path() / name;
    std::ofstream(path) << text;
    return path.string();
  }

  json worldJson() {
    const RunResult result = run({"world", "--json"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    return json::parse(result.out);
  }

  testing::WrenfoldRunner runner_;
  testing::TempDir scenarios_;
};

TEST_F(WorldCommandTest, ResetThenJsonShowTheDefaultLaptopOnAFreshDataDirectory) {
  const RunResult reset = run({"world", "reset"});
  ASSERT_EQ(reset.exitStatus, 0) << reset.err;
  EXPECT_THAT(reset.out, HasSubstr("Started the simulated Mac afresh from default scenario."));

  const json world = worldJson();
  EXPECT_EQ(world["screen"],
            json::parse(R"({"width": 1512.0, "height": 982.0, "menuBarHeight": 37.0,
                            "notch": {"fromX": 662.0, "toX": 850.0}})"));
  const json& items = world["statusItems"];
  ASSERT_EQ(items.size(), 31u);
  const json& clock = items[0];
  EXPECT_EQ(clock["title"], "Clock");
  EXPECT_EQ(clock["ownerName"], "Control Center");
  EXPECT_EQ(clock["bundleId"], "com.apple.controlcenter");
  EXPECT_EQ(items[1]["x"].get<double>() + items[1]["width"].get<double>(),
            clock["x"].get<double>());
  EXPECT_EQ(clock["height"], 37.0);
  EXPECT_EQ(clock["y"], 0.0);
  EXPECT_TRUE(clock["onScreen"]);
  EXPECT_TRUE(items[0].contains("windowNumber") && items[0].contains("ownerPid"));
  const json& last = items.back();
  EXPECT_FALSE(last["onScreen"]);
  EXPECT_LT(last["x"].get<double>(), 0);

  bool programListed = false;
  for (const json& app : world["apps"]) {
    programListed =
        programListed || (app["isThisProgram"] && app["bundleId"] == "com.emberline.wrenfold");
  }
  EXPECT_TRUE(programListed);
  EXPECT_TRUE(world["events"].is_array());
  EXPECT_TRUE(std::filesystem::exists(
      runner_.dataDirectory() /
      "Users/ivarrow/Library/LaunchAgents/com.emberline.kempt.helper.plist"));
  EXPECT_TRUE(std::filesystem::exists(runner_.dataDirectory() / "Library/LaunchAgents"));
}

TEST_F(WorldCommandTest, AHandWrittenScenarioIsKeptForTheNextCommands) {
  const std::string path = writeScenario("spacer.json", kSpacerScenario);
  ASSERT_EQ(run({"world", "reset", "--scenario", path}).exitStatus, 0);

  const json items = worldJson()["statusItems"];
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]["ownerName"], "Kempt");
  EXPECT_GT(items[0]["x"].get<double>(), 900);
  EXPECT_TRUE(items[0]["onScreen"]);
  EXPECT_FALSE(items[1]["onScreen"]);
  EXPECT_FALSE(items[1]["hiddenBySpacer"]);
  EXPECT_EQ(items[2]["title"], "quiver");
  EXPECT_FALSE(items[2]["onScreen"]);
  EXPECT_TRUE(items[2]["hiddenBySpacer"]);

  const RunResult text = run({"world"});
  ASSERT_EQ(text.exitStatus, 0);
  EXPECT_THAT(text.out, HasSubstr("Menu bar, right to left (3 status items):"));
  EXPECT_THAT(text.out, HasSubstr("overflowed, hidden by the spacer"));
  EXPECT_THAT(text.out, HasSubstr("Wrenfold"));  // the spacer's owner, this program
}

TEST_F(WorldCommandTest, ABrokenScenarioIsRefusedAndTheWorldKept) {
  ASSERT_EQ(run({"world", "reset", "--scenario=" + writeScenario("spacer.json", kSpacerScenario)})
                .exitStatus,
            0);
  const json before = worldJson();
  const std::string broken = writeScenario(
      "broken.json", R"({"applications": [{"app": {"bundlePath": "/Applications/A.app",
                                                    "name": "A", "statusItems": [{"length": "30"}]}}]})");

  const RunResult refused = run({"world", "reset", "--scenario", broken});

  EXPECT_EQ(refused.exitStatus, 1);
  EXPECT_THAT(refused.err, HasSubstr(broken + ": /applications/0/app/statusItems/0/length: "
                                              "expected a number, found a string"));
  EXPECT_EQ(worldJson(), before);

  const RunResult missing = run({"world", "reset", "--scenario", broken + ".gone"});
  EXPECT_EQ(missing.exitStatus, 1);
  EXPECT_THAT(missing.err, HasSubstr("cannot read the scenario file"));
}

TEST_F(WorldCommandTest, ADamagedStateFileIsReportedUntilTheWorldIsReset) {
  ASSERT_EQ(run({"world"}).exitStatus, 0);
  const std::filesystem::path state = runner_.dataDirectory() / ".world.json";
  ASSERT_TRUE(std::filesystem::exists(state));
  std::ofstream(state) << "{\"statusItems\": [";

  const RunResult damaged = run({"world", "--json"});
  EXPECT_EQ(damaged.exitStatus, 1);
  EXPECT_EQ(damaged.out, "");
  EXPECT_THAT(damaged.err, HasSubstr(state.string() + ": line 1, column 18"));
  EXPECT_THAT(damaged.err, HasSubstr("wrenfold world reset"));

  EXPECT_EQ(run({"world", "reset"}).exitStatus, 0);
  EXPECT_THAT(run({"world"}).err, Not(HasSubstr("wrenfold:")));
}

}  // namespace
}  // namespace wrenfold

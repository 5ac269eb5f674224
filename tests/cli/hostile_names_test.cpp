#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/hostile_scenario.h"
#include "wrenfold_runner.h"

namespace wrenfold {
namespace {

using testing::HostileApp;
using testing::hostileApps;
using testing::hostileScenario;
using testing::stemOf;

using nlohmann::json;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::RunResult;

std::string macPath(const std::string& path) {
  return path.starts_with("~/") ? "/Users/ivarrow" + path.substr(1) : path;
}

// An AppleScript string literal as the script language reads it back.
std::string appleScriptLiteral(const std::string& text) {
  std::string literal = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') literal += '\\';
    literal += c;
  }
  return literal + "\"";
}

// The simulated Mac laid down from the hostile scenario, driven from the command line.
class HostileNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto scenario = runner_.dataDirectory().parent_path() /
                          (runner_.dataDirectory().filename().string() + "-hostile.json");
    std::ofstream(scenario) << hostileScenario().dump();
    const RunResult reset = runner_.run({"world", "reset", "--scenario", scenario.string()});
    ASSERT_EQ(reset.exitStatus, 0) << reset.err;
    std::filesystem::remove(scenario);
  }

  json itemOf(const HostileApp& app) {
    const json status = json::parse(runner_.run({"status", "--json"}).out);
    for (const json& item : status["items"]) {
      if (item["bundleId"] == app.bundleId) return item;
    }
    ADD_FAILURE() << "no item of " << app.bundleId;
    return {};
  }
  std::vector<std::vector<std::string>> events(const std::string& kind) {
    std::vector<std::vector<std::string>> found;
    const json world = json::parse(runner_.run({"world", "--json"}).out);
    for (const json& event : world["events"]) {
      if (event["kind"] == kind) found.push_back(event["detail"]);
    }
    return found;
  }

  testing::WrenfoldRunner runner_;
};

TEST_F(HostileNamesTest, NamesReachTheScanProvenanceAndStudioWholeAndUnchanged) {
  for (const HostileApp& app : hostileApps()) {
    SCOPED_TRACE(app.bundleId);
    const json item = itemOf(app);
    EXPECT_EQ(item["appName"], app.name);
    EXPECT_EQ(item["itemDescription"], app.name);

    const RunResult why = runner_.run({"why", item["id"], "--json"});
    ASSERT_EQ(why.exitStatus, 0) << why.err;
    const json origin = json::parse(why.out);
    EXPECT_EQ(origin["topLevelAppURL"], app.bundlePath);
    EXPECT_THAT(origin["displayLabel"].get<std::string>(), HasSubstr(app.name));

    const RunResult text = runner_.run({"why", item["id"]});
    EXPECT_EQ(text.exitStatus, 0) << text.err;
    EXPECT_THAT(text.out, HasSubstr(app.bundlePath));
  }
  testing::TempDir pictures;
  const RunResult drawn = runner_.run({"screenshot", pictures.path().string()});
  EXPECT_EQ(drawn.exitStatus, 0) << drawn.err;
}

TEST_F(HostileNamesTest, DisablingHandsEachToolExactlyItsArgumentsAndRunsNothingElse) {
  for (const HostileApp& app : hostileApps()) {
    SCOPED_TRACE(app.bundleId);
    const RunResult disabled = runner_.run({"disable", itemOf(app)["id"]});
    EXPECT_EQ(disabled.exitStatus, 0) << disabled.err;
    EXPECT_THAT(disabled.out, HasSubstr(app.name));
  }

  std::vector<std::vector<std::string>> expected;
  for (const HostileApp& app : hostileApps()) {
    expected.push_back({"/usr/bin/osascript", "-e",
                        "tell application \"System Events\" to delete (every login item whose "
                        "name is " +
                            appleScriptLiteral(stemOf(app.bundlePath)) + " or name is " +
                            appleScriptLiteral(app.name) + ")"});
    if (!app.agentPath.empty()) {
      expected.push_back({"/bin/launchctl", "bootout", "gui/501", macPath(app.agentPath)});
    }
  }
  EXPECT_EQ(events("tool"), expected);
  EXPECT_THAT(events("osascript-refused"), ::testing::IsEmpty());
  for (const auto& trashed : events("trash")) {
    EXPECT_THAT(trashed[0], ::testing::StartsWith("/Users/ivarrow/Library/LaunchAgents/"));
  }
  EXPECT_EQ(events("trash").size(), 2u);
  EXPECT_FALSE(std::filesystem::exists("/tmp/wrenfold-pwned"));
}

TEST_F(HostileNamesTest, UninstallingMovesExactlyTheListedFiles) {
  for (const HostileApp& app : hostileApps()) {
    SCOPED_TRACE(app.bundleId);
    const RunResult removed = runner_.run({"uninstall", itemOf(app)["id"], "--yes"});
    EXPECT_EQ(removed.exitStatus, 0) << removed.err;
    EXPECT_THAT(events("trash"), Contains(ElementsAre(app.bundlePath, ::testing::_)));
  }
  for (const std::vector<std::string>& trashed : events("trash")) {
    EXPECT_THAT(trashed[0], Not(HasSubstr("/Users/ivarrow/Documents")));
  }
}

}  // namespace
}  // namespace wrenfold

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "wrenfold_runner.h"

namespace wrenfold {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using nlohmann::json;
using testing::RunResult;

class CommandLineTest : public ::testing::Test {
 protected:
  RunResult run(const std::vector<std::string>& arguments) { return runner_.run(arguments); }
  const std::filesystem::path& dataDir() const { return runner_.dataDirectory(); }

  testing::WrenfoldRunner runner_;
};

TEST_F(CommandLineTest, PresetsAsJsonListEveryPresetWithMarks) {
  RunResult result = run({"presets", "--json"});
  ASSERT_EQ(result.exitStatus, 0);
  json document = json::parse(result.out);
  EXPECT_EQ(document["activePresetId"], "studio-my-apps");
  ASSERT_EQ(document["presets"].size(), 8u);
  EXPECT_EQ(document["presets"][0]["id"], "studio-my-apps");
  EXPECT_EQ(document["presets"][0]["active"], true);
  EXPECT_EQ(document["presets"][3]["favorite"], true);   // teaching-clean
  EXPECT_EQ(document["presets"][2]["favorite"], false);  // studio-mixing-clean
}

TEST_F(CommandLineTest, PresetsAsTextMarkTheActiveOne) {
  RunResult result = run({"presets"});
  ASSERT_EQ(result.exitStatus, 0);
  EXPECT_THAT(result.out, HasSubstr("* ★ studio-my-apps  My Apps First (Studio Default)  [DEFAULT]"));
}

TEST_F(CommandLineTest, ConfigShowsTheFileInTheSimulatedHome) {
  RunResult result = run({"config", "--json"});
  ASSERT_EQ(result.exitStatus, 0);
  json document = json::parse(result.out);
  EXPECT_EQ(document["path"], "/Users/ivarrow/.config/wrenfold/config.json");
  EXPECT_EQ(document["config"]["schemaVersion"], 4);
  EXPECT_EQ(document["config"]["activePresetId"], "studio-my-apps");
}

TEST_F(CommandLineTest, ConfigReadsWhatIsOnDisk) {
  std::filesystem::path file = dataDir() / "Users/ivarrow/.config/wrenfold/config.json";
  std::filesystem::create_directories(file.parent_path());
  std::FILE* out = std::fopen(file.c_str(), "w");
  std::fputs(R"({"schemaVersion":4,"hiddenKeys":["com.apple.controlcenter::Battery"],"activePresetId":"teaching-clean","presetCustomHidden":{"teaching-clean":["com.apple.controlcenter::Battery"]}})", out);
  std::fclose(out);

  RunResult result = run({"config"});
  ASSERT_EQ(result.exitStatus, 0);
  EXPECT_THAT(result.out, HasSubstr("Active preset: teaching-clean"));
  EXPECT_THAT(result.out, HasSubstr("Hidden keys (1): com.apple.controlcenter::Battery"));
}

TEST_F(CommandLineTest, MistakesExitTwoWithAOneLineReason) {
  const std::vector<std::vector<std::string>> mistakes = {
      {"bogus"},          {"presets", "extra"},          {"config", "--frobnicate"},
      {"world", "extra"}, {"world", "reset", "--scenario"}, {"world", "--scenario", "a.json"}};
  for (const auto& arguments : mistakes) {
    SCOPED_TRACE(arguments.front());
    RunResult result = run(arguments);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err, MatchesRegex("wrenfold: [^\n]+ \\(wrenfold help lists the commands\\)\n"));
  }
}

}  // namespace
}  // namespace wrenfold

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

namespace wrenfold {
namespace {

using ::testing::HasSubstr;
using nlohmann::json;

struct RunResult {
  int exitStatus = -1;
  std::string output;  // standard output and standard error together
};

// Runs the real executable as a user would, against its own data directory.
class CommandLineTest : public ::testing::Test {
 protected:
  RunResult run(const std::string& arguments, bool withStderr = false) {
    std::string command = "WRENFOLD_DATA_DIR='" + dataDir_.path().string() + "' " +
                          WRENFOLD_EXECUTABLE + " " + arguments + (withStderr ? " 2>&1" : " 2>/dev/null");
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer;
    while (std::size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) {
      result.output.append(buffer.data(), read);
    }
    int status = pclose(pipe);
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }

  testing::TempDir dataDir_;
};

TEST_F(CommandLineTest, PresetsAsJsonListEveryPresetWithMarks) {
  RunResult result = run("presets --json");
  ASSERT_EQ(result.exitStatus, 0);
  json document = json::parse(result.output);
  EXPECT_EQ(document["activePresetId"], "studio-my-apps");
  ASSERT_EQ(document["presets"].size(), 8u);
  EXPECT_EQ(document["presets"][0]["id"], "studio-my-apps");
  EXPECT_EQ(document["presets"][0]["active"], true);
  EXPECT_EQ(document["presets"][3]["favorite"], true);   // teaching-clean
  EXPECT_EQ(document["presets"][2]["favorite"], false);  // studio-mixing-clean
}

TEST_F(CommandLineTest, PresetsAsTextMarkTheActiveOne) {
  RunResult result = run("presets");
  ASSERT_EQ(result.exitStatus, 0);
  EXPECT_THAT(result.output, HasSubstr("* ★ studio-my-apps  My Apps First (Studio Default)  [DEFAULT]"));
}

TEST_F(CommandLineTest, ConfigShowsTheFileInTheSimulatedHome) {
  RunResult result = run("config --json");
  ASSERT_EQ(result.exitStatus, 0);
  json document = json::parse(result.output);
  EXPECT_EQ(document["path"], "/Users/ivarrow/.config/wrenfold/config.json");
  EXPECT_EQ(document["config"]["schemaVersion"], 4);
  EXPECT_EQ(document["config"]["activePresetId"], "studio-my-apps");
}

TEST_F(CommandLineTest, ConfigReadsWhatIsOnDisk) {
  std::filesystem::path file = dataDir_.path() / "Users/ivarrow/.config/wrenfold/config.json";
  std::filesystem::create_directories(file.parent_path());
  std::FILE* out = std::fopen(file.c_str(), "w");
  std::fputs(R"({"schemaVersion":4,"hiddenKeys":["com.apple.controlcenter::Battery"],"activePresetId":"teaching-clean"})", out);
  std::fclose(out);

  RunResult result = run("config");
  ASSERT_EQ(result.exitStatus, 0);
  EXPECT_THAT(result.output, HasSubstr("Active preset: teaching-clean"));
  EXPECT_THAT(result.output, HasSubstr("Hidden keys (1): com.apple.controlcenter::Battery"));
}

TEST_F(CommandLineTest, MistakesExitTwoWithTheUsageOnStandardError) {
  for (const char* arguments : {"bogus", "presets extra", "config --frobnicate"}) {
    SCOPED_TRACE(arguments);
    RunResult quiet = run(arguments);
    EXPECT_EQ(quiet.exitStatus, 2);
    EXPECT_EQ(quiet.output, "");
    RunResult loud = run(arguments, /*withStderr=*/true);
    EXPECT_THAT(loud.output, HasSubstr("usage: wrenfold"));
  }
}

}  // namespace
}  // namespace wrenfold

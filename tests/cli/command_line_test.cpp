#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/temp_dir.h"
#include "wrenfold_runner.h"

namespace wrenfold {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::Not;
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
  EXPECT_THAT(result.out,
              HasSubstr("* ★ studio-my-apps  My Apps First (Studio Default)  [DEFAULT]"));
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
  std::fputs(
      R"({"schemaVersion":4,"hiddenKeys":["com.apple.controlcenter::Battery"],"activePresetId":"teaching-clean","presetCustomHidden":{"teaching-clean":["com.apple.controlcenter::Battery"]}})",
      out);
  std::fclose(out);

  RunResult result = run({"config"});
  ASSERT_EQ(result.exitStatus, 0);
  EXPECT_THAT(result.out, HasSubstr("Active preset: teaching-clean"));
  EXPECT_THAT(result.out, HasSubstr("Hidden keys (1): com.apple.controlcenter::Battery"));
}

TEST_F(CommandLineTest, MistakesExitTwoWithAOneLineReason) {
  const std::vector<std::vector<std::string>> mistakes = {{"bogus"},
                                                          {"presets", "extra"},
                                                          {"config", "--frobnicate"},
                                                          {"world", "extra"},
                                                          {"world", "reset", "--scenario"},
                                                          {"world", "--scenario", "a.json"},
                                                          {"--bogus"},
                                                          {"--open-window", "--bogus"}};
  for (const auto& arguments : mistakes) {
    SCOPED_TRACE(arguments.front());
    RunResult result = run(arguments);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err,
                MatchesRegex("wrenfold: [^\n]+ \\(wrenfold help lists the commands\\)\n"));
  }
}

// Options a user tries first answer without starting the application, and an item may be named
// by a part of its key as well as of its label.
TEST_F(CommandLineTest, VersionCommandHelpAndKeyPartsAnswerDirectly) {
  struct Case {
    std::vector<std::string> arguments;
    std::string outStart;
  };
  const std::vector<Case> cases = {
      {{"--version"}, "wrenfold 0.9.0\n"},
      {{"select", "--help"}, "usage: wrenfold select PRESET [--json]\n"},
      {{"why", "wifi"}, "Wi‑Fi (com.apple.controlcenter::WiFi)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const RunResult result = run(c.arguments);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with(c.outStart)) << result.out;
  }
}

// The commands as help lists them: the words of each usage column before its first argument.
std::vector<std::string> commandsInHelp(const std::string& help) {
  std::vector<std::string> commands;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("  ")) continue;
    std::istringstream usage(line.substr(2, line.find("  ", 2) - 2));
    std::string command;
    for (std::string word; usage >> word && std::islower(static_cast<unsigned char>(word[0]));) {
      command += (command.empty() ? "" : " ") + word;
    }
    commands.push_back(command);
  }
  return commands;
}

TEST_F(CommandLineTest, EveryCommandInHelpRunsOnAFreshMac) {
  testing::TempDir pictures;
  const std::map<std::string, std::vector<std::string>> samples = {
      {"select", {"select", "clean bar"}},
      {"favorite", {"favorite", "clean bar"}},
      {"save-preset", {"save-preset", "Mine"}},
      {"hide", {"hide", "bluetooth"}},
      {"show", {"show", "ilsen"}},
      {"pin", {"pin", "display"}},
      {"move", {"move", "spotlight", "left"}},
      {"swap", {"swap", "sound", "battery"}},
      {"open", {"open", "sound"}},
      {"quit", {"quit", "vlc"}},
      {"module", {"module", "airdrop", "on"}},
      {"add", {"add", "murmur"}},
      {"why", {"why", "kempt"}},
      {"disable", {"disable", "kempt"}},
      {"uninstall", {"uninstall", "vlc", "--yes"}},
      {"reveal", {"reveal", "kempt", "--agents"}},
      {"settings", {"settings", "login-items"}},
      {"world reset", {"world", "reset"}},
      {"world screen", {"world", "screen", "1920x1080"}},
      {"screenshot", {"screenshot", pictures.path()}},
      {"check-updates", {"check-updates", "--simulate-out-of-date"}},
  };
  const std::vector<std::string> commands = commandsInHelp(run({"help"}).out);
  ASSERT_GE(commands.size(), 20u);
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    const auto sample = samples.find(command);
    testing::WrenfoldRunner fresh;
    const RunResult result =
        fresh.run(sample != samples.end() ? sample->second : std::vector<std::string>{command});
    EXPECT_THAT(result.out, Not(IsEmpty()));
    // The default laptop's bar holds more than the room right of its notch: the apply says
    // which items do not fit.
    if (command == "apply") {
      EXPECT_THAT(result.out, HasSubstr("do not fit right of the notch"));
    }
    if (command == "show-hidden") {
      EXPECT_EQ(result.out,
                "Showing 1 hidden item(s) for 10 s: Ilsen Varrow\nHid 1 item(s) again\n");
    }
    EXPECT_EQ(result.exitStatus, 0) << result.err;
  }
}

// Numbers a command takes are refused, with what it takes, outside what makes sense.
TEST_F(CommandLineTest, SecondsAndScreenSizesOutOfRangeExitTwo) {
  const std::string seconds = "--for takes a number of seconds above 0 and at most 3600";
  const std::string size = "a screen is WIDTHxHEIGHT in points, each from 320 to 16384";
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"show-hidden", "--for", "0"}, seconds},
      {{"show-hidden", "--for", "-1"}, seconds},
      {{"show-hidden", "--for", "abc"}, seconds},
      {{"show-hidden", "--for", "3601"}, seconds},
      {{"show-hidden", "--for", "nan"}, seconds},
      {{"show-hidden", "--for", "10s"}, seconds},
      {{"show-hidden", "--for", ""}, seconds},
      {{"world", "screen", "1920"}, size},
      {{"world", "screen", "100x500"}, size},
      {{"world", "screen", "1920x99999"}, size},
      {{"world", "screen", "1920x1080x2"}, size},
      {{"world", "screen", "1920x1080", "--notch", "--no-notch"}, "a notch or has none"},
  };
  for (const auto& [arguments, reason] : cases) {
    SCOPED_TRACE(arguments.back());
    const RunResult result = run(arguments);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_THAT(result.err, HasSubstr(reason));
  }
}
TEST_F(CommandLineTest, LaunchAtLoginIsSwitchedAndStaysSwitched) {
  EXPECT_EQ(run({"launch-at-login"}).out, "Launch at login: off\n");
  EXPECT_EQ(run({"launch-at-login", "on"}).out, "Launch at login: on\n");
  EXPECT_EQ(json::parse(run({"launch-at-login", "--json"}).out)["launchAtLogin"], true);
  EXPECT_EQ(run({"launch-at-login", "off"}).out, "Launch at login: off\n");
  EXPECT_EQ(run({"launch-at-login", "maybe"}).exitStatus, 2);
}

}  // namespace
}  // namespace wrenfold

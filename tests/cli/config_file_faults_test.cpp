#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/scenario/default_scenario.h"
#include "wrenfold_runner.h"

namespace wrenfold {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using testing::RunResult;

std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ConfigFileFaultsTest : public ::testing::Test {
 protected:
  RunResult run(const std::vector<std::string>& arguments) { return runner_.run(arguments); }
  fs::path configDirectory() const {
    return runner_.dataDirectory() / "Users/ivarrow/.config/wrenfold";
  }
  fs::path configFile() const { return configDirectory() / "config.json"; }
  // The files kept beside the configuration, by name.
  std::vector<fs::path> keptAside() const {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(configDirectory())) {
      if (entry.path().filename().string().starts_with("config.json.unreadable-")) {
        kept.push_back(entry.path());
      }
    }
    return kept;
  }

  testing::WrenfoldRunner runner_;
};

// A configuration that does not decode is moved aside whole before anything is written, even by
// a command that only reads, and both files are named.
TEST_F(ConfigFileFaultsTest, AnUnreadableConfigurationIsKeptAsideByteForByte) {
  const std::vector<std::pair<const char*, std::string>> files = {
      {"truncated", R"({"activePresetId": "dev-agent-fl)"},
      {"not UTF-8", "{\"activePresetId\": \"\xff\xfe\"}"},
      {"a number out of range", R"({"schemaVersion": 1e400})"},
      {"not an object", "[1, 2, 3]"},
      {"larger than any configuration",
       "{\"orderedKeys\": [\"" + std::string(65 << 20, 'k') + "\"]}"},
  };
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name);
    ASSERT_EQ(run({"status"}).exitStatus, 0);
    for (const fs::path& kept : keptAside()) fs::remove(kept);
    std::ofstream(configFile(), std::ios::binary | std::ios::trunc) << text;

    const RunResult presets = run({"presets"});

    EXPECT_EQ(presets.exitStatus, 0) << presets.err;
    const std::vector<fs::path> kept = keptAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(contentsOf(kept.front()), text);
    EXPECT_THAT(presets.err,
                HasSubstr("Could not read /Users/ivarrow/.config/wrenfold/config.json; "
                          "kept it as /Users/ivarrow/.config/wrenfold/" +
                          kept.front().filename().string()));
    EXPECT_THAT(run({"presets"}).err, IsEmpty());
  }
}

TEST_F(ConfigFileFaultsTest, AFolderInPlaceOfTheConfigurationIsKeptAsideToo) {
  ASSERT_EQ(run({"status"}).exitStatus, 0);
  fs::remove(configFile());
  fs::create_directories(configFile() / "inside");

  const RunResult saved = run({"save-preset", "Mine"});

  EXPECT_EQ(saved.exitStatus, 0) << saved.err;
  ASSERT_EQ(keptAside().size(), 1u);
  EXPECT_TRUE(fs::is_directory(keptAside().front() / "inside"));
  EXPECT_TRUE(fs::is_regular_file(configFile()));
}

// One value that cannot be read costs that value alone: its neighbours and the keys a newer
// version wrote survive the next save, the file as it was is kept, and the place is named.
TEST_F(ConfigFileFaultsTest, ABadValueIsLeftOutAloneAndNamed) {
  ASSERT_EQ(run({"status"}).exitStatus, 0);
  json config = json::parse(contentsOf(configFile()));
  config["customPresets"] =
      json::array({{{"id", "broken"}, {"name", 42}}, {{"id", "kept"}, {"name", "Kept"}}});
  config["hiddenKeys"] = json::array({"com.apple.controlcenter::Bluetooth", 7});
  config["fromANewerVersion"] = {{"windowScale", 2}};
  const std::string text = config.dump();
  std::ofstream(configFile(), std::ios::trunc) << text;

  const RunResult saved = run({"save-preset", "Mine"});

  EXPECT_EQ(saved.exitStatus, 0) << saved.err;
  EXPECT_THAT(saved.err, HasSubstr("(/hiddenKeys/1, /customPresets/0)"));
  ASSERT_EQ(keptAside().size(), 1u);
  EXPECT_EQ(contentsOf(keptAside().front()), text);
  const json after = json::parse(contentsOf(configFile()));
  EXPECT_EQ(after["customPresets"][0]["id"], "kept");
  EXPECT_EQ(after["hiddenKeys"], json::array({"com.apple.controlcenter::Bluetooth"}));
  EXPECT_EQ(after["fromANewerVersion"], config["fromANewerVersion"]);
}

// The moves one command leaves for the next: a file that cannot be read is kept aside and named,
// and nothing blocks on it or ends the command.
TEST_F(ConfigFileFaultsTest, AnUnreadableMovesFileIsKeptAside) {
  const fs::path moves = runner_.dataDirectory() / ".unapplied-moves.json";
  const std::vector<std::pair<const char*, std::function<void()>>> files = {
      {"truncated", [&] { std::ofstream(moves) << R"(["com.apple.controlcenter::Wi)"; }},
      {"a folder", [&] { fs::create_directories(moves / "inside"); }},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(moves.c_str(), 0600), 0); }},
  };
  ASSERT_EQ(run({"status"}).exitStatus, 0);
  for (const auto& [name, make] : files) {
    SCOPED_TRACE(name);
    make();

    const RunResult status = run({"status"});

    EXPECT_EQ(status.exitStatus, 0) << status.err;
    EXPECT_THAT(status.err, HasSubstr(".unapplied-moves.json; kept it as "));
    EXPECT_FALSE(fs::exists(fs::symlink_status(moves)));
  }
}

// A command that changes no move leaves the file as it found it; the file is replaced whole when
// it is written, so a rewrite would show as a new file.
TEST_F(ConfigFileFaultsTest, ACommandThatChangesNoMoveLeavesTheMovesFileAlone) {
  const fs::path moves = runner_.dataDirectory() / ".unapplied-moves.json";
  ASSERT_EQ(run({"status"}).exitStatus, 0);
  struct stat before {};
  ASSERT_EQ(::stat(moves.c_str(), &before), 0);

  ASSERT_EQ(run({"status"}).exitStatus, 0);

  struct stat after {};
  ASSERT_EQ(::stat(moves.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
}

// A scenario is refused with its place and reason, never by ending the program.
TEST_F(ConfigFileFaultsTest, ANumberTooLargeInAScenarioIsRefusedByItsPlace) {
  const fs::path scenario = runner_.dataDirectory() / "huge.json";
  std::ofstream(scenario) << R"({"screen": {"width": 1e400}})";

  const RunResult reset = run({"world", "reset", "--scenario", scenario.string()});

  EXPECT_NE(reset.exitStatus, 0);
  EXPECT_LT(reset.exitStatus, 128);
  EXPECT_THAT(reset.err, HasSubstr("/screen/width: the number is out of range"));
}

// With a full disk no edit claims to be saved: the message and the exit status say it was not,
// and the file on disk stays as it was.
TEST_F(ConfigFileFaultsTest, AnEditThatCannotBeSavedSaysSoAndFails) {
  ASSERT_EQ(run({"status"}).exitStatus, 0);
  json scenario = json::parse(sim::defaultScenarioText());
  scenario["services"]["diskWrites"] = false;
  const fs::path scenarioFile = runner_.dataDirectory() / "full-disk.json";
  std::ofstream(scenarioFile) << scenario.dump();
  ASSERT_EQ(run({"world", "reset", "--scenario", scenarioFile.string()}).exitStatus, 0);
  const std::string before = contentsOf(configFile());

  for (const std::vector<std::string>& edit : std::vector<std::vector<std::string>>{
           {"save-preset", "Mine"}, {"hide", "bluetooth"}, {"pin", "vlc"}}) {
    SCOPED_TRACE(edit.front());
    const RunResult result = run(edit);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_THAT(result.out, HasSubstr("Not saved: could not write "
                                      "/Users/ivarrow/.config/wrenfold/config.json"));
    EXPECT_THAT(result.out, Not(HasSubstr("Saved &")));
    EXPECT_THAT(result.err, HasSubstr("the change was not saved"));
    EXPECT_EQ(contentsOf(configFile()), before);
  }
}

}  // namespace
}  // namespace wrenfold

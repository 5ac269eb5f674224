#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "wrenfold_runner.h"

namespace wrenfold {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using namespace std::chrono_literals;

// Commands started at once on one data directory take turns: each one's load, edit and save
// happen while no other command's do.
TEST(ConcurrentCommandsTest, TwentyParallelSavesKeepTwentyPresets) {
  testing::WrenfoldRunner runner;
  ASSERT_EQ(runner.run({"status"}).exitStatus, 0);
  std::vector<pid_t> started;
  for (int index = 0; index < 20; ++index) {
    started.push_back(runner.start({"save-preset", "Parallel " + std::to_string(index)}));
  }
  for (pid_t pid : started) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  const json presets = json::parse(runner.run({"presets", "--json"}).out);
  int parallel = 0;
  for (const json& preset : presets["presets"]) {
    parallel += preset["name"].get<std::string>().starts_with("Parallel ") ? 1 : 0;
  }
  EXPECT_EQ(parallel, 20);
}

// A command run while the application runs is refused at once, even in the application's first
// moments, before it has read anything.
TEST(ConcurrentCommandsTest, ACommandGivesWayToTheRunningApplicationAtOnce) {
  testing::WrenfoldRunner runner;
  testing::TempDir runtime;
  const pid_t application =
      runner.start({}, {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime.path().string()});
  ASSERT_GT(application, 0);
  // The application takes the lock before anything else; wait until its lock file exists.
  for (int tries = 0; tries < 200 && !std::filesystem::exists(runner.dataDirectory() / ".lock");
       ++tries) {
    std::this_thread::sleep_for(10ms);
  }
  std::this_thread::sleep_for(100ms);

  const auto before = std::chrono::steady_clock::now();
  const testing::RunResult result = runner.run({"save-preset", "Mine"});

  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_THAT(result.err, HasSubstr("Wrenfold is running on "));
  EXPECT_LT(std::chrono::steady_clock::now() - before, 30s);
  ::kill(application, SIGKILL);
  ::waitpid(application, nullptr, 0);
}

}  // namespace
}  // namespace wrenfold

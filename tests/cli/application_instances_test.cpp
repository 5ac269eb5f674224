#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/sim/scenario/default_scenario.h"
#include "wrenfold_runner.h"

namespace wrenfold {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Two copies of the application with its windows (drawn offscreen) on one simulated Mac, judged
// by the world the running copy saves.
class ApplicationInstancesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (pid_t pid : started_) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }

  pid_t startApplication() {
    const pid_t pid = runner_.start(
        {}, {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime_.path().string()});
    EXPECT_GT(pid, 0);
    started_.push_back(pid);
    return pid;
  }

  // How a started copy ended: its exit status, or 128 + the signal that ended it.
  int ending(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::erase(started_, pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  json savedWorld() {
    std::ifstream in(runner_.dataDirectory() / ".world.json");
    return json::parse(in, nullptr, false);
  }

  bool savedAsRunning(pid_t pid) {
    const json world = savedWorld();
    if (!world.is_object()) return false;
    for (const json& process : world["applications"]) {
      if (process.contains("hostInstance") && process["hostInstance"].value("pid", 0) == pid) {
        return true;
      }
    }
    return false;
  }

  bool eventually(const std::function<bool()>& condition) {
    for (auto waited = 0ms; waited < 60s; waited += 100ms) {
      if (condition()) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }

  void startFromScenario(bool trusted) {
    json scenario = json::parse(sim::defaultScenarioText());
    scenario["accessibility"] = {{"trusted", trusted}, {"grantsWhenPrompted", false}};
    const auto file = runtime_.path() / "scenario.json";
    std::ofstream(file) << scenario.dump();
    ASSERT_EQ(runner_.run({"world", "reset", "--scenario", file.string()}).exitStatus, 0);
  }

  testing::WrenfoldRunner runner_;
  testing::TempDir runtime_;
  std::vector<pid_t> started_;
};

TEST_F(ApplicationInstancesTest, ATrustedSecondCopyEndsTheFirstAndRunsInItsPlace) {
  startFromScenario(true);
  const pid_t first = startApplication();
  ASSERT_TRUE(eventually([&] { return savedAsRunning(first); }));

  const pid_t second = startApplication();
  EXPECT_EQ(ending(first), 128 + SIGKILL);
  EXPECT_TRUE(eventually([&] { return savedAsRunning(second) && !savedAsRunning(first); }));
  EXPECT_EQ(runner_.run({"status"}).exitStatus, 1);
}

TEST_F(ApplicationInstancesTest, AnUntrustedSecondCopyShowsTheFirstsWindowAndLeaves) {
  startFromScenario(false);
  const pid_t first = startApplication();
  ASSERT_TRUE(eventually([&] { return savedAsRunning(first); }));

  const pid_t second = startApplication();
  EXPECT_EQ(ending(second), 0);
  // The first copy shows its studio window, which makes it a regular application.
  EXPECT_TRUE(eventually([&] {
    const json events = savedWorld()["events"];
    return !events.empty() && events.back()["kind"] == "activation-policy" &&
           events.back()["detail"][0] == "regular";
  }));
  EXPECT_TRUE(savedAsRunning(first));
}

}  // namespace
}  // namespace wrenfold

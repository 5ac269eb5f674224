#include "platform/sim/program_instances.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "mac_test_fixture.h"
#include "platform/sim/app_lifecycle.h"
#include "platform/sim/menu_bar_layout.h"
#include "platform/sim/sim_workspace.h"

namespace wrenfold::sim {
namespace {

// A real process of this machine standing for another running instance of the application.
class ChildProcess {
 public:
  ChildProcess() {
    pid_ = ::fork();
    if (pid_ == 0) {
      ::pause();
      ::_exit(0);
    }
  }
  ~ChildProcess() {
    if (!reaped_) {
      ::kill(pid_, SIGKILL);
      wait();
    }
  }
  pid_t pid() const { return pid_; }
  // How the process ended.
  int wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    reaped_ = true;
    return status;
  }

 private:
  pid_t pid_ = 0;
  bool reaped_ = false;
};

class ProgramInstancesTest : public MacTest {
 protected:
  ProgramInstancesTest() {
    World world;
    world.programPid = 80;
    world.installedApps = {program};
    world.applications = {{80, program}};
    world.nextPid = 81;
    addStatusItem(world, 80, "com.emberline.wrenfold", {.windowTitle = "WrenfoldStatusItem"});
    makeMac(world);
  }
  std::vector<std::int32_t> programPids() {
    std::vector<std::int32_t> pids;
    for (const SimApplication& process : snapshot().applications) pids.push_back(process.pid);
    return pids;
  }
  std::int32_t start(std::int64_t hostProcessId) {
    return mac->withWorld(
        [&](World& world) { return startProgramInstance(world, hostProcessId, 0); });
  }
  void claim(std::int32_t pid, std::int64_t hostProcessId) {
    mac->withWorld([&](World& world) {
      std::ranges::find(world.applications, pid, &SimApplication::pid)->hostProcessId =
          hostProcessId;
    });
  }

  AppDefinition program = appWithItems("Wrenfold", "com.emberline.wrenfold", {});
};

TEST_F(ProgramInstancesTest, AnInstanceWithoutARunningProcessMakesWayForTheNewOne) {
  const std::int32_t started = start(::getpid());
  EXPECT_THAT(programPids(), ::testing::ElementsAre(started));
  EXPECT_EQ(snapshot().programPid, started);
  EXPECT_TRUE(snapshot().statusItems.empty());

  ChildProcess ended;
  ::kill(ended.pid(), SIGKILL);
  ended.wait();
  claim(started, ended.pid());
  EXPECT_THAT(programPids(), ::testing::ElementsAre(start(::getpid())));
}

TEST_F(ProgramInstancesTest, AnInstanceStillRunningStaysAndForceTerminatingItEndsItsProcess) {
  ChildProcess other;
  claim(80, other.pid());
  const std::int32_t started = start(::getpid());
  EXPECT_THAT(programPids(), ::testing::ElementsAre(80, started));

  SimWorkspace workspace(mac);
  EXPECT_TRUE(workspace.forceTerminate(80));
  const int status = other.wait();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_THAT(programPids(), ::testing::ElementsAre(started));
}

}  // namespace
}  // namespace wrenfold::sim

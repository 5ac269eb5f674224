#include "platform/sim/processes/program_instances.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "mac_test_fixture.h"
#include "platform/host/this_machine_processes.h"
#include "platform/sim/processes/app_lifecycle.h"
#include "platform/sim/processes/sim_workspace.h"
#include "platform/sim/window_server/menu_bar_layout.h"

namespace wrenfold::sim {
namespace {

const ThisMachineProcesses kProcesses;

// A real process of this machine standing for another running instance of the application, or,
// given a program to run, for any other process of this machine.
class ChildProcess {
 public:
  explicit ChildProcess(const char* program = nullptr) {
    pid_ = ::fork();
    if (pid_ == 0) {
      if (program) ::execl(program, program, "1000", static_cast<char*>(nullptr));
      ::pause();
      ::_exit(0);
    }
    // Until exec has replaced the forked copy, the child still runs this test's executable.
    for (int tries = 0; program && tries < 2000 && kProcesses.isRunning(instance()); ++tries) {
      ::usleep(1000);
    }
  }
  ~ChildProcess() {
    if (!reaped_) {
      ::kill(pid_, SIGKILL);
      wait();
    }
  }
  pid_t pid() const { return pid_; }
  HostInstance instance() const { return kProcesses.instanceOf(pid_).value_or(HostInstance{}); }
  bool running() const { return ::kill(pid_, 0) == 0; }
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
    mac->useHostProcesses(std::make_shared<ThisMachineProcesses>());
  }
  std::vector<std::int32_t> programPids() {
    std::vector<std::int32_t> pids;
    for (const SimApplication& process : snapshot().applications) pids.push_back(process.pid);
    return pids;
  }
  std::int32_t start() {
    return mac->withWorld([&](World& world) {
      return startProgramInstance(world, *kProcesses.current(), kProcesses, 0);
    });
  }
  void claim(std::int32_t pid, HostInstance instance) {
    mac->withWorld([&](World& world) {
      std::ranges::find(world.applications, pid, &SimApplication::pid)->hostInstance = instance;
    });
  }

  AppDefinition program = appWithItems("Wrenfold", "com.emberline.wrenfold", {});
};

TEST_F(ProgramInstancesTest, AnInstanceWithoutARunningProcessMakesWayForTheNewOne) {
  const std::int32_t started = start();
  EXPECT_THAT(programPids(), ::testing::ElementsAre(started));
  EXPECT_EQ(snapshot().programPid, started);
  EXPECT_TRUE(snapshot().statusItems.empty());

  ChildProcess ended;
  const HostInstance gone = ended.instance();
  ::kill(ended.pid(), SIGKILL);
  ended.wait();
  claim(started, gone);
  EXPECT_THAT(programPids(), ::testing::ElementsAre(start()));
}

TEST_F(ProgramInstancesTest, AnInstanceStillRunningStaysAndForceTerminatingItEndsItsProcess) {
  ChildProcess other;
  claim(80, other.instance());
  const std::int32_t started = start();
  EXPECT_THAT(programPids(), ::testing::ElementsAre(80, started));

  SimWorkspace workspace(mac);
  EXPECT_TRUE(workspace.forceTerminate(80));
  const int status = other.wait();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_THAT(programPids(), ::testing::ElementsAre(started));
}

// Whatever a saved world records, only a running instance of this program is ever signalled.
TEST_F(ProgramInstancesTest, ForceTerminatingSignalsNoProcessButTheInstanceRecorded) {
  ChildProcess other;
  ChildProcess stranger("/bin/sleep");
  struct Record {
    const char* name;
    HostInstance instance;
  };
  const HostInstance instance = other.instance();
  const std::vector<Record> records = {
      {"the pid, since taken by a process started at another time",
       {instance.pid, instance.startTicks + 1}},
      {"a process running another program", stranger.instance()},
      {"this process itself", *kProcesses.current()},
  };
  for (const Record& record : records) {
    SCOPED_TRACE(record.name);
    claim(80, record.instance);

    SimWorkspace(mac).forceTerminate(80);

    EXPECT_TRUE(other.running());
    EXPECT_TRUE(stranger.running());
    mac->withWorld([&](World& world) { world.applications = {{80, program}}; });
  }
}

}  // namespace
}  // namespace wrenfold::sim

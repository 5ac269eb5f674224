#include "update/relaunch_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace wrenfold {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Every way a path spliced into shell text would run something or change meaning.
constexpr char kHostileFolder[] =
    "Apps \"quoted\" 'single' $(touch injected) `touch injected2` $HOME ;&|";

std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    result.push_back(text.substr(start, end - start));
  }
  return result;
}

std::vector<std::string> namesIn(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// Starts a program in `directory` with `arguments` (the first its path), without a shell.
std::optional<pid_t> spawn(const std::vector<std::string>& arguments, const fs::path& directory,
                           char** environment) {
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  pid_t pid = 0;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? std::optional(pid) : std::nullopt;
}

int waitStatus(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// The script run by the real "/bin/sh" of this machine, with an "open" that writes down its
// arguments and a process of its own in the program's place.
class RelaunchScriptTest : public ::testing::Test {
 protected:
  RelaunchScriptTest() {
    writeFile(bin / "open",
              "#!/bin/sh\nfor argument in \"$@\"; do printf '%s\\n' \"$argument\"; done > "
              "\"$OPEN_LOG\"\n");
    fs::permissions(bin / "open", fs::perms::owner_all);
    writeFile(bundle / "Contents/version", "old");
  }

  void runScript(const fs::path& newApp) {
    const auto program = spawn({"/bin/sleep", "60"}, root.path(), environ);
    ASSERT_TRUE(program.has_value());
    std::vector<std::string> arguments{kShellPath};
    for (auto& argument : relaunchShellArguments(*program, bundle.string(), newApp.string())) {
      arguments.push_back(std::move(argument));
    }
    std::string path = "PATH=" + bin.string() + ":/usr/bin:/bin";
    std::string log = "OPEN_LOG=" + (root.path() / "open.log").string();
    std::vector<char*> environment{path.data(), log.data(), nullptr};
    const auto shell = spawn(arguments, root.path(), environment.data());
    ASSERT_TRUE(shell.has_value());

    const int status = waitStatus(*shell);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const int programStatus = waitStatus(*program);
    EXPECT_TRUE(WIFSIGNALED(programStatus) && WTERMSIG(programStatus) == SIGTERM);
  }

  void expectNothingInjected() {
    for (const auto& entry : fs::recursive_directory_iterator(root.path())) {
      EXPECT_FALSE(entry.path().filename().string().starts_with("injected")) << entry.path();
    }
  }

  testing::TempDir root;
  fs::path bin = root.path() / "bin";
  fs::path bundle = root.path() / kHostileFolder / "Wren fold $(touch injected3).app";
};

TEST_F(RelaunchScriptTest, ReplacesTheBundleAndRelaunchesItWhateverThePathsHold) {
  const fs::path newApp = root.path() / "TernUpdate `touch injected4`" / "Wren\"fold.app";
  writeFile(newApp / "Contents/version", "new");

  runScript(newApp);

  EXPECT_EQ(contentsOf(bundle / "Contents/version"), "new");
  EXPECT_FALSE(fs::exists(newApp));
  EXPECT_THAT(namesIn(bundle.parent_path()), ElementsAre(bundle.filename().string()));
  EXPECT_THAT(lines(contentsOf(root.path() / "open.log")),
              ElementsAre(bundle.string(), "--args", "--background"));
  expectNothingInjected();
}

TEST_F(RelaunchScriptTest, PutsTheOldBundleBackWhenTheNewOneCannotMoveIn) {
  runScript(root.path() / "TernUpdate-gone" / "Wrenfold.app");

  EXPECT_EQ(contentsOf(bundle / "Contents/version"), "old");
  EXPECT_THAT(namesIn(bundle.parent_path()), ElementsAre(bundle.filename().string()));
  EXPECT_THAT(lines(contentsOf(root.path() / "open.log")),
              ElementsAre(bundle.string(), "--args", "--background"));
  expectNothingInjected();
}

TEST(RelaunchScriptArgumentsTest, KeepThePathsOutOfTheScriptText) {
  const auto arguments = relaunchShellArguments(804, "/Applications/Wrenfold.app",
                                                "/private/tmp/TernUpdate-wrenfold-1/Wrenfold.app");
  ASSERT_EQ(arguments.size(), 5u);
  EXPECT_EQ(arguments[0], "-c");
  EXPECT_TRUE(arguments[1].starts_with("kill 804 >/dev/null 2>&1 || true; sleep 0.6\n"));
  EXPECT_EQ(arguments[1].find("Wrenfold.app"), std::string::npos);
  EXPECT_THAT(
      std::vector(arguments.begin() + 3, arguments.end()),
      ElementsAre("/Applications/Wrenfold.app", "/private/tmp/TernUpdate-wrenfold-1/Wrenfold.app"));
}

}  // namespace
}  // namespace wrenfold

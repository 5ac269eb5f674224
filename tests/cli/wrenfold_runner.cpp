#include "wrenfold_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>

extern char** environ;

namespace wrenfold::testing {
namespace {

std::string readWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

pid_t WrenfoldRunner::spawn(const std::vector<std::string>& arguments,
                            const std::vector<std::string>& environment,
                            const std::filesystem::path& out, const std::filesystem::path& err) {
  std::vector<std::string> argv{WRENFOLD_EXECUTABLE};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> variables = environment;
  variables.push_back("WRENFOLD_DATA_DIR=" + dataDir_.path().string());
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (!std::string_view(*variable).starts_with("WRENFOLD_DATA_DIR="))
      variables.emplace_back(*variable);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  auto argvPointers = pointersTo(argv);
  auto environmentPointers = pointersTo(variables);
  const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argvPointers.data(),
                                  environmentPointers.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

pid_t WrenfoldRunner::start(const std::vector<std::string>& arguments,
                            const std::vector<std::string>& environment) {
  return spawn(arguments, environment, "/dev/null", "/dev/null");
}

RunResult WrenfoldRunner::run(const std::vector<std::string>& arguments) {
  const std::filesystem::path out = outputDir_.path() / "out";
  const std::filesystem::path err = outputDir_.path() / "err";
  RunResult result;
  const pid_t pid = spawn(arguments, {}, out, err);
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    result.exitStatus = WEXITSTATUS(status);
  }
  result.out = readWhole(out);
  result.err = readWhole(err);
  return result;
}

}  // namespace wrenfold::testing

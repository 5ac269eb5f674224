#include "app/windowed_part.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>

#include "app/windowed_part_entry.h"
#include "cli/cli.h"
#include "cli/cli_session.h"

namespace wrenfold {
namespace {

// Opened once and kept: the library's code runs until the process ends.
void* windowedPart(std::string& whyNot) {
  static void* handle = nullptr;
  static std::string failure;
  if (!handle && failure.empty()) {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path library = executable.parent_path() / kWindowedPartFileName;
    handle = error ? nullptr : ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* loadError = error ? nullptr : ::dlerror();
      const std::string reason = error ? error.message() : loadError ? loadError : "unknown error";
      failure = "cannot load the windowed part " + library.string() + ": " + reason;
    }
  }
  whyNot = failure;
  return handle;
}

template <typename Entry>
Entry* entry(const char* name, std::string& whyNot) {
  void* part = windowedPart(whyNot);
  if (!part) return nullptr;
  auto* found = reinterpret_cast<Entry*>(::dlsym(part, name));
  if (!found) whyNot = std::string("the windowed part has no ") + name;
  return found;
}

int runCommand(const char* name, CliSession& session) {
  std::string whyNot;
  if (auto* run = entry<WrenfoldRunCommand>(name, whyNot)) return run(&session);
  session.err() << "wrenfold: " << whyNot << '\n';
  return kExitFailure;
}

}  // namespace

int runApplicationInWindowedPart(int argc, char** argv, const std::string& dataDirectory) {
  std::string whyNot;
  if (auto* run = entry<WrenfoldRunApplication>(kRunApplicationEntry, whyNot)) {
    return run(argc, argv, dataDirectory.c_str());
  }
  std::cerr << "wrenfold: " << whyNot << '\n';
  return kExitFailure;
}

int runScreenshotInWindowedPart(CliSession& session) {
  return runCommand(kRunScreenshotEntry, session);
}

int runCheckUpdatesInWindowedPart(CliSession& session) {
  return runCommand(kRunCheckUpdatesEntry, session);
}

}  // namespace wrenfold

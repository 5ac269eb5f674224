#include "update/relaunch_script.h"

namespace wrenfold {
namespace {

// $1 is the running bundle, $2 the new application. The aside name carries the shell's own
// process id, so an earlier, interrupted replacement never stands in its way. A move across
// volumes that fails halfway leaves part of the new application at $1; it goes before the old
// bundle comes back.
constexpr char kReplaceAndRelaunch[] =
    "sleep 0.6\n"
    "aside=\"$1.previous-$$\"\n"
    "if [ ! -e \"$aside\" ] && mv \"$1\" \"$aside\"; then\n"
    "  if mv \"$2\" \"$1\"; then rm -rf \"$aside\"; else rm -rf \"$1\"; mv \"$aside\" \"$1\"; fi\n"
    "fi\n"
    "open \"$1\" --args --background\n";

}  // namespace

std::vector<std::string> relaunchShellArguments(std::int32_t pid, const std::string& bundlePath,
                                                const std::string& newAppPath) {
  std::string script = "kill " + std::to_string(pid) + " >/dev/null 2>&1 || true; ";
  script += kReplaceAndRelaunch;
  // After the script text, the first argument becomes $0 and the rest $1, $2, ...
  return {"-c", std::move(script), "wrenfold-update", bundlePath, newAppPath};
}

}  // namespace wrenfold

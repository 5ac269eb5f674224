#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wrenfold {

inline constexpr char kShellPath[] = "/bin/sh";

// The arguments for "/bin/sh" that end the running program `pid`, replace the bundle at
// `bundlePath` with the application at `newAppPath` and open it again with "--background".
// The paths reach the script as positional parameters, never as part of its text, so no
// character in them can change what the shell runs. Both paths must be absolute, so that
// neither can pass for an option.
//
// The old bundle is moved aside before the new one moves in and is deleted only once that
// move succeeded; when it fails, the old bundle goes back in place. Either way the bundle path
// is opened, so a failed replacement relaunches the version that ran before.
std::vector<std::string> relaunchShellArguments(std::int32_t pid, const std::string& bundlePath,
                                                const std::string& newAppPath);

}  // namespace wrenfold

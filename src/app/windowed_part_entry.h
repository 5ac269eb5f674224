#pragma once

namespace wrenfold {
class CliSession;
}

// What the windowed part's library offers the executable, by these unmangled names.
extern "C" {
using WrenfoldRunApplication = int(int argc, char** argv, const char* dataDirectory);
using WrenfoldRunCommand = int(wrenfold::CliSession* session);
}

namespace wrenfold {

inline constexpr char kRunApplicationEntry[] = "wrenfold_run_application";
inline constexpr char kRunScreenshotEntry[] = "wrenfold_run_screenshot";
inline constexpr char kRunCheckUpdatesEntry[] = "wrenfold_run_check_updates";
// The library's file name, beside the executable.
inline constexpr char kWindowedPartFileName[] = "wrenfold-windows.so";

}  // namespace wrenfold

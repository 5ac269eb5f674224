#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/image.h"

namespace wrenfold {

// NSRunningApplication as a value: what the logic reads of a running application.
struct RunningApplication {
  std::int32_t processIdentifier = 0;
  std::optional<std::string> bundleIdentifier;
  std::optional<std::string> localizedName;
  std::optional<std::string> bundlePath;      // bundleURL as a file path
  std::optional<std::string> executablePath;  // executableURL as a file path
  bool isTerminated = false;
  bool isActive = false;  // the frontmost application, whose menus fill the left of the menu bar
  friend bool operator==(const RunningApplication&, const RunningApplication&) = default;
};

enum class ActivationPolicy { regular = 0, accessory = 1 };

// NSApplicationActivateAllWindows | NSApplicationActivateIgnoringOtherApps
inline constexpr unsigned kActivateAllWindowsIgnoringOtherApps = 3;

// NSWorkspace and NSRunningApplication. Called on the main thread, except the list of all
// running applications and this process's identifier, which an apply's background task reads
// too: those two must be safe from any thread. Queries block on nothing; requests to other
// processes are sent and not waited for, and opening hands the URL over without waiting for what
// it opens.
class Workspace {
 public:
  virtual ~Workspace() = default;
  [[nodiscard]] virtual std::vector<RunningApplication> runningApplications() = 0;
  // Absent once the process has ended.
  [[nodiscard]] virtual std::optional<RunningApplication> runningApplication(std::int32_t pid) = 0;
  [[nodiscard]] virtual std::vector<RunningApplication> runningApplications(
      const std::string& bundleId) = 0;
  // Absent once the process has ended, and for an application without an icon of its own.
  [[nodiscard]] virtual std::optional<Image> applicationIcon(std::int32_t pid) = 0;
  // terminate / forceTerminate: whether the request was delivered; false when no such process
  // runs. An application may ignore terminate and keep running.
  virtual bool terminate(std::int32_t pid) = 0;
  virtual bool forceTerminate(std::int32_t pid) = 0;
  // False when no such process runs.
  virtual bool activate(std::int32_t pid, unsigned options) = 0;

  // The bundle path of an installed application with that identifier (compared without regard
  // to case), only while the bundle is on disk; absent when there is none.
  [[nodiscard]] virtual std::optional<std::string> urlForApplication(
      const std::string& bundleId) = 0;
  // False for text that is not a URL and for a file URL whose file does not exist.
  virtual bool openURL(const std::string& url) = 0;
  virtual void activateFileViewerSelecting(const std::vector<std::string>& paths) = 0;

  // This process: NSProcessInfo.processIdentifier, the user it runs as (getuid) and NSApp's
  // activation policy.
  [[nodiscard]] virtual std::int32_t currentProcessIdentifier() = 0;
  [[nodiscard]] virtual std::uint32_t currentUserIdentifier() = 0;
  virtual void setActivationPolicy(ActivationPolicy policy) = 0;
};

}  // namespace wrenfold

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

class Workspace {
 public:
  virtual ~Workspace() = default;
  virtual std::vector<RunningApplication> runningApplications() = 0;
  virtual std::optional<RunningApplication> runningApplication(std::int32_t pid) = 0;
  virtual std::vector<RunningApplication> runningApplications(const std::string& bundleId) = 0;
  virtual std::optional<Image> applicationIcon(std::int32_t pid) = 0;
  // terminate / forceTerminate: whether the request was delivered.
  virtual bool terminate(std::int32_t pid) = 0;
  virtual bool forceTerminate(std::int32_t pid) = 0;
  virtual bool activate(std::int32_t pid, unsigned options) = 0;

  virtual std::optional<std::string> urlForApplication(const std::string& bundleId) = 0;
  virtual bool openURL(const std::string& url) = 0;
  virtual void activateFileViewerSelecting(const std::vector<std::string>& paths) = 0;

  // This process: NSProcessInfo.processIdentifier, the user it runs as (getuid) and NSApp's
  // activation policy.
  virtual std::int32_t currentProcessIdentifier() = 0;
  virtual std::uint32_t currentUserIdentifier() = 0;
  virtual void setActivationPolicy(ActivationPolicy policy) = 0;
};

}  // namespace wrenfold

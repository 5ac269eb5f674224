#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/simulated_mac.h"
#include "platform/workspace.h"

namespace wrenfold::sim {

// Running applications and Launch Services on the simulated Mac. A process that ended is no
// longer found, as runningApplicationWithProcessIdentifier: answers nil for it.
class SimWorkspace final : public Workspace {
 public:
  explicit SimWorkspace(std::shared_ptr<SimulatedMac> mac);

  // In launch order.
  std::vector<RunningApplication> runningApplications() override;
  std::optional<RunningApplication> runningApplication(std::int32_t pid) override;
  std::vector<RunningApplication> runningApplications(const std::string& bundleId) override;
  // Absent for an application without an icon of its own.
  std::optional<Image> applicationIcon(std::int32_t pid) override;
  // Delivered to any running process; one that ignores the request keeps running.
  bool terminate(std::int32_t pid) override;
  bool forceTerminate(std::int32_t pid) override;
  // The process becomes the one active application.
  bool activate(std::int32_t pid, unsigned options) override;

  // The bundle of an installed application with that identifier (compared without regard to
  // case), only when the bundle is really on disk.
  std::optional<std::string> urlForApplication(const std::string& bundleId) override;
  // A "file://" URL of an installed application's bundle launches it, or activates it when it
  // runs; any other URL is handed to its handler (logged). False for text that is not a URL and
  // for a file that does not exist.
  bool openURL(const std::string& url) override;
  void activateFileViewerSelecting(const std::vector<std::string>& paths) override;

  std::int32_t currentProcessIdentifier() override;
  std::uint32_t currentUserIdentifier() override;
  void setActivationPolicy(ActivationPolicy policy) override;

 private:
  bool openFile(const std::string& url, const std::string& path);
  double now() const;

  std::shared_ptr<SimulatedMac> mac_;
};

}  // namespace wrenfold::sim

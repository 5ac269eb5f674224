#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/external_tools.h"
#include "platform/sim/simulated_mac.h"

namespace wrenfold::sim {

// The command-line tools of the simulated Mac, each with its real effect on the world. Every
// run is logged as a "tool" event: the executable, then the exact argument vector. An
// executable the Mac does not have cannot be started ("tool-missing").
class SimExternalTools final : public ExternalTools {
 public:
  explicit SimExternalTools(std::shared_ptr<SimulatedMac> mac);

  std::optional<int> runAndWait(const std::string& executable,
                                const std::vector<std::string>& arguments) override;
  // Runs the tool to its end before answering: every tool here finishes at once.
  bool launch(const std::string& executable, const std::vector<std::string>& arguments) override;

 private:
  std::optional<int> runInWorld(const std::string& executable,
                                const std::vector<std::string>& arguments);

  std::shared_ptr<SimulatedMac> mac_;
};

}  // namespace wrenfold::sim

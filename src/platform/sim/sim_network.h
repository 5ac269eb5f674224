#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/network.h"
#include "platform/sim/simulated_mac.h"

namespace wrenfold::sim {

// The simulated Mac's network: every transfer goes through `transport`, a network of this
// machine, and each download is then moved into the Mac's temporary directory and reported by
// its Mac path, where the program's files and tools can reach it. A download that cannot be
// moved there fails, leaving no file behind.
class SimNetwork final : public Network {
 public:
  SimNetwork(std::shared_ptr<Network> transport, std::shared_ptr<SimulatedMac> mac);

  void request(const std::string& url, std::function<void(HttpResponse)> completion) override;
  void download(const std::string& url, std::function<void(double fraction)> progress,
                std::function<void(DownloadResult)> completion) override;

 private:
  std::shared_ptr<Network> transport_;
  std::shared_ptr<SimulatedMac> mac_;
};

}  // namespace wrenfold::sim

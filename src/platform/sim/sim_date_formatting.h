#pragma once

#include <memory>
#include <string>

#include "platform/date_formatting.h"
#include "platform/sim/simulated_mac.h"

namespace wrenfold::sim {

// Dates as the Mac's user sees them: en_US names, in the world's time zone.
class SimDateFormatting final : public DateFormatting {
 public:
  explicit SimDateFormatting(std::shared_ptr<SimulatedMac> mac);

  std::string format(Seconds sinceEpoch, const std::string& pattern) override;

 private:
  std::shared_ptr<SimulatedMac> mac_;
};

}  // namespace wrenfold::sim

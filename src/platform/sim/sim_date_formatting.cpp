#include "platform/sim/sim_date_formatting.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/sim/date_pattern.h"

namespace wrenfold::sim {

SimDateFormatting::SimDateFormatting(std::shared_ptr<SimulatedMac> mac) : mac_(std::move(mac)) {}

std::string SimDateFormatting::format(Seconds sinceEpoch, const std::string& pattern) {
  const int offset =
      mac_->withWorld([](const World& world) { return world.timeZoneOffsetSeconds; });
  // A formatter shows the second a moment falls in, so fractions round down, also before 1970.
  const auto utcSeconds = static_cast<std::int64_t>(std::floor(sinceEpoch.count()));
  return formatDatePattern(utcSeconds + offset, pattern);
}

}  // namespace wrenfold::sim

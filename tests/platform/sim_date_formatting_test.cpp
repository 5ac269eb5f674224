#include "platform/sim/sim_date_formatting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim/date_pattern.h"
#include "platform/sim/simulated_platform.h"
#include "platform/sim/virtual_time.h"
#include "support/temp_dir.h"

namespace wrenfold::sim {
namespace {

constexpr char kClockPattern[] = "E MMM d h:mm a";

TEST(SimDateFormatting, ShowsTheMacsClockInTheUsersTimeZone) {
  struct Case {
    const char* name;
    int offsetSeconds;
    Seconds sinceEpoch;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"noon UTC", 0, kDefaultEpoch, "Sat Dec 12 12:00 PM"},
      {"west of UTC", -5 * 3600, kDefaultEpoch, "Sat Dec 12 7:00 AM"},
      {"east of UTC into the next day", 13 * 3600, kDefaultEpoch, "Sun Dec 13 1:00 AM"},
      {"midnight is twelve", 12 * 3600, kDefaultEpoch, "Sun Dec 13 12:00 AM"},
      {"half-hour zone", 5 * 3600 + 1800, kDefaultEpoch + Seconds{59.9}, "Sat Dec 12 5:30 PM"},
      {"just before 1970", 0, Seconds{-0.5}, "Wed Dec 31 11:59 PM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wrenfold::testing::TempDir scratch;
    World world;
    world.timeZoneOffsetSeconds = c.offsetSeconds;
    auto mac = std::make_shared<SimulatedMac>(scratch.path(), world,
                                              virtualTimeServices(std::make_shared<VirtualTime>()));
    const Platform platform = makeSimulatedPlatform(mac);
    ASSERT_TRUE(platform.dateFormatting);
    EXPECT_EQ(platform.dateFormatting->format(c.sinceEpoch, kClockPattern), c.expected);
  }
}

TEST(FormatDatePattern, FormatsFieldsQuotesAndLiterals) {
  // 2027-03-05 09:07:03, a Friday.
  constexpr std::int64_t kMorning = 1804237623;
  struct Case {
    const char* pattern;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"EEEE, MMMM d, yyyy", "Friday, March 5, 2027"},
      {"EEEEE LLL dd yy", "F Mar 05 27"},
      {"y-MM-dd HH:mm:ss", "2027-03-05 09:07:03"},
      {"hh:m a", "09:7 AM"},
      {"h 'o''clock' a", "9 o'clock AM"},
      {"''h''", "'9'"},
      {"'unterminated h", "unterminated h"},
      {"QQ d", "QQ 5"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(formatDatePattern(kMorning, c.pattern), c.expected);
  }
}

}  // namespace
}  // namespace wrenfold::sim

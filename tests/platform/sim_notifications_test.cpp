#include "platform/sim/sim_notifications.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "mac_test_fixture.h"

namespace wrenfold::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char kActivate[] = "com.emberline.wrenfold.activateWindow";

using SimNotificationsTest = MacTest;

TEST_F(SimNotificationsTest, APostReachesEveryInstancesObserversOnTheMainQueue) {
  makeMac(World{});
  SimNotifications first(mac);
  std::optional<SimNotifications> second(mac);
  std::vector<std::string> heard;
  first.observe(kActivate, [&] { heard.push_back("first"); });
  first.observe("other", [&] { heard.push_back("other"); });
  second->observe(kActivate, [&] { heard.push_back("second"); });

  second->post(kActivate);
  EXPECT_THAT(heard, IsEmpty()) << "delivery waits for the main queue";
  time->runUntilIdle();
  EXPECT_THAT(heard, ElementsAre("first", "second"));

  // A service that is gone takes its handlers along, even for a notification on its way.
  heard.clear();
  first.post(kActivate);
  second.reset();
  time->runUntilIdle();
  EXPECT_THAT(heard, ElementsAre("first"));
  EXPECT_THAT(eventsOfKind("notification"),
              ElementsAre(SimEvent{kDefaultEpoch.count(), "notification", {kActivate}},
                          SimEvent{kDefaultEpoch.count(), "notification", {kActivate}}));
}

}  // namespace
}  // namespace wrenfold::sim

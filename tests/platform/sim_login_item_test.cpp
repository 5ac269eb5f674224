#include "platform/sim/sim_login_item.h"

#include <gtest/gtest.h>

#include "mac_test_fixture.h"

namespace wrenfold::sim {
namespace {

using SimLoginItemTest = MacTest;

TEST_F(SimLoginItemTest, RegisteringAndUnregisteringFollowTheSystemsStatus) {
  const struct {
    LoginItemStatus from;
    bool registers;
    LoginItemStatus afterRegister;
    bool unregisters;
  } cases[] = {
      {LoginItemStatus::notRegistered, true, LoginItemStatus::enabled, false},
      {LoginItemStatus::enabled, true, LoginItemStatus::enabled, true},
      {LoginItemStatus::requiresApproval, true, LoginItemStatus::requiresApproval, true},
      {LoginItemStatus::notFound, false, LoginItemStatus::notFound, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    World world;
    world.programLoginItem = c.from;
    makeMac(world);
    SimLoginItem loginItem(mac);
    EXPECT_EQ(loginItem.status(), c.from);
    EXPECT_EQ(loginItem.unregisterItem(), c.unregisters);
    mac->withWorld([&](World& live) { live.programLoginItem = c.from; });
    EXPECT_EQ(loginItem.registerItem(), c.registers);
    EXPECT_EQ(loginItem.status(), c.afterRegister);
  }
}

}  // namespace
}  // namespace wrenfold::sim

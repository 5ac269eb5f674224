#include "system/item_processes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/simulated_mac_fixture.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;

// Kempt, a helper inside its bundle, a tool whose executable alone lies there, a look-alike
// bundle beside it and an unrelated application.
constexpr const char* kProcesses = R"({"applications": [
  {"pid": 500, "app": {"bundlePath": "/Applications/Kempt.app", "bundleId": "com.emberline.kempt",
                       "name": "Kempt"}},
  {"pid": 501, "app": {"bundlePath": "/Applications/Kempt.app/Contents/Library/LoginItems/H.app",
                       "bundleId": "com.emberline.kempt.helper", "name": "H"}},
  {"pid": 502, "app": {"bundlePath": null, "bundleId": "com.emberline.kempt.cli", "name": "kemptctl",
                       "executablePath": "/Applications/Kempt.app/Contents/Resources/kemptctl"}},
  {"pid": 503, "app": {"bundlePath": "/Applications/Kempt.app Beta.app",
                       "bundleId": "com.emberline.kempt-beta", "name": "Kempt Beta"}},
  {"pid": 504, "app": {"bundlePath": "/Applications/Vistrel.app", "bundleId": "com.ilsen.displays",
                       "name": "Vistrel"}}
]})";

std::vector<std::int32_t> pidsOf(const std::vector<RunningApplication>& apps) {
  std::vector<std::int32_t> pids;
  for (const RunningApplication& app : apps) pids.push_back(app.processIdentifier);
  return pids;
}

class ItemProcessesTest : public testing::SimulatedMacFixture {
 protected:
  void SetUp() override { startMac(kProcesses); }
};

TEST_F(ItemProcessesTest, SelectsWhatLiesInsideTheBundleButNotWhatMerelySharesItsName) {
  MenuBarItemFields kempt;
  kempt.pid = 500;
  kempt.bundleId = "com.emberline.kempt";
  auto& workspace = *platform_.workspace;
  EXPECT_THAT(pidsOf(runningApplicationsOfItem(workspace, kempt, "/Applications/Kempt.app",
                                               ProcessLocation::bundle)),
              ElementsAre(500, 501));
  EXPECT_THAT(pidsOf(runningApplicationsOfItem(workspace, kempt, "/Applications/Kempt.app",
                                               ProcessLocation::bundleOrExecutable)),
              ElementsAre(500, 501, 502));
  EXPECT_THAT(pidsOf(runningApplicationsOfItem(workspace, kempt, std::nullopt,
                                               ProcessLocation::bundleOrExecutable)),
              ElementsAre(500));
}

}  // namespace
}  // namespace wrenfold

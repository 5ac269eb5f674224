#include <QtCore/qtestsupport_core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/host/host_network.h"
#include "support/loopback_http_server.h"
#include "support/manifest_text.h"
#include "support/simulated_mac_fixture.h"
#include "update/update_checker.h"

namespace wrenfold {
namespace {

using host::testing::CannedResponse;
using host::testing::LoopbackHttpServer;
using testing::manifestWith;
using testing::releaseMembers;

constexpr int kLongestWaitMilliseconds = 20000;
constexpr host::NetworkTimeouts kShortTimeouts{Seconds{0.3}, Seconds{0.3}};

CannedResponse manifest(const std::string& version) {
  return {200, manifestWith("wrenfold", releaseMembers(version))};
}

// A check the user asked for, against the network of this machine and a server on loopback.
class UpdateCheckHttpTest : public testing::SimulatedMacFixture {
 protected:
  UpdateCheckHttpTest() {
    startMac();
    platform_.network = std::make_shared<host::HostNetwork>(kShortTimeouts);
  }

  std::shared_ptr<UpdateChecker> checkAgainst(const LoopbackHttpServer& server) {
    UpdateSettings settings;
    settings.currentVersion = "1.0.0";
    settings.baseURL = server.url("");
    auto checker = UpdateChecker::createWithoutAutomaticChecks(platform_, settings);
    const auto finished = std::make_shared<bool>(false);
    checker->checkForUpdates(false, [finished] { *finished = true; });
    // Whatever the server does, the call has returned before it answers.
    EXPECT_FALSE(*finished);
    EXPECT_TRUE(checker->checkingForUpdates());
    EXPECT_TRUE(QTest::qWaitFor([&] { return *finished; }, kLongestWaitMilliseconds));
    EXPECT_FALSE(checker->checkingForUpdates());
    return checker;
  }
};

TEST_F(UpdateCheckHttpTest, TakesTheFirstManifestLocationThatAnswersWithThisProduct) {
  const std::string lackingNotes =
      manifestWith("wrenfold", R"("version": "9.0", "downloadURL": "https://d.example/w.zip")");
  const struct {
    const char* name;
    CannedResponse first;
    CannedResponse second;
    std::optional<std::string> available;
    const char* status;
  } cases[] = {
      {"a good manifest at the first", manifest("v1.2.0"), manifest("9.0"), "1.2.0",
       "Out of date: v1.2.0 available (you have v1.0.0)"},
      {"the same version", manifest("1.0"), manifest("9.0"), std::nullopt, "Up to date (v1.0.0)"},
      {"404 at the first",
       {404, "gone"},
       manifest("1.3"),
       "1.3",
       "Out of date: v1.3 available (you have v1.0.0)"},
      {"an entry lacking notes at the first",
       {200, lackingNotes},
       manifest("1.4"),
       "1.4",
       "Out of date: v1.4 available (you have v1.0.0)"},
      {"no answer at the first",
       {200, "", {}, true},
       manifest("1.5"),
       "1.5",
       "Out of date: v1.5 available (you have v1.0.0)"},
      {"the product missing at both",
       {200, manifestWith("kempt", releaseMembers("9.0"))},
       {200, R"({"products": {}})"},
       std::nullopt,
       "Could not check for updates (you have v1.0.0)"},
      {"failing at both",
       {500, "broken"},
       {200, "not json"},
       std::nullopt,
       "Could not check for updates (you have v1.0.0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackHttpServer server;
    server.respond("/releases/versions.json", c.first);
    server.respond("/api/releases/versions", c.second);

    const auto checker = checkAgainst(server);
    EXPECT_EQ(checker->availableVersion(), c.available);
    EXPECT_EQ(checker->isOutOfDate(), c.available.has_value());
    EXPECT_EQ(checker->updateStatusText(), c.status);
  }
}

}  // namespace
}  // namespace wrenfold

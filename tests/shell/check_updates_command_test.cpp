#include "app/check_updates_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/loopback_http_server.h"
#include "support/manifest_text.h"
#include "support/temp_dir.h"

namespace wrenfold {
namespace {

using host::testing::LoopbackHttpServer;

struct CommandOutput {
  int exitStatus;
  std::string out;
};

// The command as the program runs it, in this process, whose event loop also serves the
// loopback server: the maker's host is wherever WRENFOLD_UPDATE_BASE_URL points.
CommandOutput checkUpdates(const std::string& baseURL, std::vector<std::string> words) {
  testing::TempDir data;
  std::ostringstream out;
  std::ostringstream err;
  CliContext context{data.path().string(), out, err, nullptr};
  ::setenv("WRENFOLD_UPDATE_BASE_URL", baseURL.c_str(), 1);
  const int status = runCommandLine(words, context, {kCheckUpdatesCommand});
  ::unsetenv("WRENFOLD_UPDATE_BASE_URL");
  return {status, out.str()};
}

TEST(CheckUpdatesCommandTest, PrintsTheOutcomeOfOneCheckAgainstTheMakersHost) {
  LoopbackHttpServer server;
  server.respond("/api/releases/versions",
                 {200, testing::manifestWith("wrenfold", testing::releaseMembers("1.2.0"))});
  const CommandOutput found = checkUpdates(server.url(""), {"check-updates"});
  EXPECT_EQ(found.exitStatus, 0);
  EXPECT_EQ(found.out,
            "Out of date: v1.2.0 available (you have v0.9.0)\nSharper icons.\n"
            "https://d.example/w.zip\n");

  const CommandOutput unreachable = checkUpdates(host::testing::refusingUrl(), {"check-updates"});
  EXPECT_EQ(unreachable.out, "Could not check for updates (you have v0.9.0)\n");
  EXPECT_EQ(unreachable.exitStatus, 1);

  // A version that is not one is never taken for an older one.
  for (const char* version : {"0.9.1-beta", "1.12345678901234567890123.0", "latest"}) {
    SCOPED_TRACE(version);
    server.respond("/api/releases/versions",
                   {200, testing::manifestWith("wrenfold", testing::releaseMembers(version))});
    const CommandOutput odd = checkUpdates(server.url(""), {"check-updates"});
    EXPECT_EQ(odd.out, "Could not check for updates (you have v0.9.0)\n");
    EXPECT_EQ(odd.exitStatus, 1);
  }

  const auto simulated = nlohmann::json::parse(
      checkUpdates(server.url(""), {"check-updates", "--simulate-out-of-date", "--json"}).out);
  EXPECT_EQ(simulated["isOutOfDate"], true);
  EXPECT_EQ(simulated["availableVersion"], "0.9.9");
}

}  // namespace
}  // namespace wrenfold

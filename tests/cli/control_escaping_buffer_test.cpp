#include "cli/control_escaping_buffer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sim/scenario/default_scenario.h"
#include "wrenfold_runner.h"

namespace wrenfold {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::string escaped(const std::string& text) {
  std::ostringstream out;
  {
    const EscapedStream escaping(out);
    out << text;
  }
  return out.str();
}

TEST(ControlEscapingBufferTest, WritesEveryControlCharacterOutAndLeavesTextAlone) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain · Wi‑Fi\tand a line\n", "plain · Wi‑Fi\tand a line\n"},
      {"clear\x1b[2J", "clear\\x1b[2J"},
      {"bell\a and return\r", "bell\\x07 and return\\x0d"},
      {"delete\x7f", "delete\\x7f"},
      {"C1 CSI \xc2\x9b"
       "31m",
       "C1 CSI \\u009b31m"},
      {"no-break\xc2\xa0space", "no-break\xc2\xa0space"},
      {"ends on a lead \xc2", "ends on a lead \xc2"},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(escaped(text), expected);
  }
}

// A name an application chose reaches the terminal escaped; the JSON output keeps it whole.
TEST(ControlEscapingBufferTest, NamesFromTheMacReachTheTerminalEscaped) {
  testing::WrenfoldRunner runner;
  nlohmann::json scenario = nlohmann::json::parse(sim::defaultScenarioText());
  for (nlohmann::json& app : scenario["installedApps"]) {
    if (app.value("bundleId", "") == "org.videolan.vlc") app["name"] = "VLC\x1b]0;owned\x07";
  }
  const std::filesystem::path file = runner.dataDirectory() / "hostile.json";
  std::ofstream(file) << scenario.dump();
  ASSERT_EQ(runner.run({"world", "reset", "--scenario", file.string()}).exitStatus, 0);

  const testing::RunResult status = runner.run({"why", "vlc"});

  EXPECT_THAT(status.out, HasSubstr("VLC\\x1b]0;owned\\x07"));
  EXPECT_THAT(status.out, Not(HasSubstr("\x1b")));
  const testing::RunResult json = runner.run({"why", "vlc", "--json"});
  EXPECT_THAT(json.out, HasSubstr("VLC\\u001b]0;owned\\u0007"));
}

}  // namespace
}  // namespace wrenfold

#include "update/update_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "model/url_text.h"
#include "update/update_endpoints.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;

EnvironmentLookup environmentOf(std::map<std::string, std::string, std::less<>> variables) {
  return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

TEST(UpdateSettingsTest, TheSimulationSwitchComesFromTheArgumentOrTheVariableSetToOne) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::map<std::string, std::string, std::less<>> environment;
    bool simulate;
  } cases[] = {
      {"neither", {"wrenfold"}, {}, false},
      {"the argument", {"wrenfold", "--simulate-out-of-date"}, {}, true},
      {"the variable", {"wrenfold"}, {{"WRENFOLD_SIMULATE_OUT_OF_DATE", "1"}}, true},
      {"the earlier variable", {"wrenfold"}, {{"TERN_SIMULATE_OUT_OF_DATE", "1"}}, true},
      {"the variable set otherwise", {"wrenfold"}, {{"TERN_SIMULATE_OUT_OF_DATE", "true"}}, false},
      {"a similar argument", {"wrenfold", "--simulate-out-of-date=1"}, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(updateSettingsFromLaunch(c.arguments, environmentOf(c.environment)).simulateOutOfDate,
              c.simulate);
  }
}

TEST(UpdateSettingsTest, TheVariableMayPointTheChecksAtAnotherWebHost) {
  const struct {
    const char* value;
    const char* baseURL;
  } cases[] = {
      {"http://127.0.0.1:8123", "http://127.0.0.1:8123"},
      {"https://staging.wrenfold.app/updates//", "https://staging.wrenfold.app/updates"},
      {"", "https://updates.wrenfold.app"},
      {"file:///tmp/releases", "https://updates.wrenfold.app"},
      {"https://updates.wrenfold.app?x=1", "https://updates.wrenfold.app"},
      {"updates.example.org", "https://updates.wrenfold.app"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const auto settings =
        updateSettingsFromLaunch({}, environmentOf({{"WRENFOLD_UPDATE_BASE_URL", c.value}}));
    EXPECT_EQ(settings.baseURL, c.baseURL);
  }
  EXPECT_EQ(updateSettingsFromLaunch({}, environmentOf({})).baseURL, kDefaultUpdateBaseURL);
}

TEST(UpdateSettingsTest, EveryAddressOfTheMakerIsOnItsHost) {
  const UpdateEndpoints endpoints("https://updates.wrenfold.app", "wrenfold");
  EXPECT_THAT(endpoints.manifestURLs(),
              ElementsAre("https://updates.wrenfold.app/releases/versions.json",
                          "https://updates.wrenfold.app/api/releases/versions"));
  EXPECT_EQ(endpoints.downloadEndpointURL(),
            "https://updates.wrenfold.app/api/download?platform=wrenfold-zip");
  EXPECT_EQ(endpoints.productPageURL(), "https://updates.wrenfold.app/wrenfold");
  EXPECT_EQ(endpoints.downloadsPageURL(), "https://updates.wrenfold.app/wrenfold#downloads");
}

TEST(WebUrlTest, AcceptsOnlyWellFormedHttpAndHttpsAddresses) {
  const struct {
    const char* text;
    bool accepted;
  } cases[] = {
      {"https://updates.wrenfold.app/a/b.zip?platform=wrenfold-zip#x", true},
      {"HTTP://127.0.0.1:9/x%20y.zip", true},
      {"https:///no-host", false},
      {"https://user@evil.example/x.zip", false},
      {"https://updates.wrenfold.app/with space.zip", false},
      {"https://updates.wrenfold.app/bad%2", false},
      {"https://updates.wrenfold.app/\x01", false},
      {"file:///Applications/Calculator.app", false},
      {"javascript:alert(1)", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(isWebURL(c.text), c.accepted);
  }
}

}  // namespace
}  // namespace wrenfold

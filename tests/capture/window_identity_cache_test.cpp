#include "capture/window_identity_cache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace wrenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

CachedWindowIdentity identity(std::string id, std::string bundleId,
                              std::optional<std::string> ccKey = std::nullopt) {
  return {std::move(id), 42, std::move(bundleId), "App", "title", "description", std::move(ccKey)};
}

TEST(WindowIdentityCache, EncodesAlternatingNumbersAndCompactObjects) {
  WindowIdentityMap map = {{7, identity("com.ilsen.displays::main", "com.ilsen.displays")}};
  std::string text = encodeWindowIdentityMap(map);

  EXPECT_EQ(
      text,
      R"([7,{"appName":"App","bundleId":"com.ilsen.displays","id":"com.ilsen.displays::main",)"
      R"("itemDescription":"description","itemTitle":"title","pid":42}])");
  EXPECT_EQ(decodeWindowIdentityMap(text), map);
}

TEST(WindowIdentityCache, RoundTripsModuleKeysSlashesAndNonAsciiText) {
  WindowIdentityMap map = {
      {1, identity("com.apple.controlcenter::WiFi", "com.apple.controlcenter", "WiFi")},
      {4294967295u, {"a/b::item-0", -3, "a/b", "Café · Bar", "", "Wi‑Fi", std::nullopt}},
  };
  std::string text = encodeWindowIdentityMap(map);
  EXPECT_NE(text.find(R"(a\/b)"), std::string::npos);
  EXPECT_EQ(text.find("a/b"), std::string::npos);
  EXPECT_EQ(decodeWindowIdentityMap(text), map);
}

TEST(WindowIdentityCache, OneBadEntrySpoilsTheWholeFile) {
  const std::string good =
      R"({"id":"x","pid":1,"bundleId":"b","appName":"A","itemTitle":"","itemDescription":""})";
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"not json", "[1,"},
      {"not an array", "{}"},
      {"odd length", "[1," + good + ",2]"},
      {"missing itemTitle",
       R"([1,{"id":"x","pid":1,"bundleId":"b","appName":"A","itemDescription":""}])"},
      {"pid as string",
       R"([1,{"id":"x","pid":"1","bundleId":"b","appName":"A","itemTitle":"","itemDescription":""}])"},
      {"window number negative", "[-1," + good + "]"},
      {"window number fractional", "[1.5," + good + "]"},
      {"ccKey of wrong type",
       R"([1,{"id":"x","pid":1,"bundleId":"b","appName":"A","itemTitle":"","itemDescription":"","ccKey":3}])"},
      {"bad second entry", "[1," + good + ",2,{}]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decodeWindowIdentityMap(c.text), std::nullopt);
  }
  EXPECT_TRUE(decodeWindowIdentityMap("[]").has_value());
  EXPECT_TRUE(decodeWindowIdentityMap("[1," + good + "]").has_value());
}

TEST(WindowIdentityCache, RestartKeepsOnlyTrustworthyIdentities) {
  WindowIdentityMap map = {
      {1, identity("com.apple.controlcenter::Battery", "com.apple.controlcenter", "Battery")},
      {2, identity("com.example.app::item-0", "com.example.app", "Battery")},
      {3, identity("com.apple.controlcenter::Sound", "com.example.app")},
      {4, identity("com.example.app::item-1", "com.example.app")},
  };
  WindowIdentityMap kept = keepRestorableIdentities(map);
  EXPECT_THAT(kept, ElementsAre(Pair(1u, map[1]), Pair(4u, map[4])));
}

}  // namespace
}  // namespace wrenfold

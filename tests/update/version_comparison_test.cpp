#include "update/version_comparison.h"

#include <gtest/gtest.h>

namespace wrenfold {
namespace {

TEST(VersionComparisonTest, ComparesDottedNumbersPositionByPosition) {
  const struct {
    const char* a;
    const char* b;
    bool newer;
  } cases[] = {
      {"1.10", "1.9", true},
      {"1.9", "1.10", false},
      {"1.2", "1.2.0", false},
      {"1.2.0", "1.2", false},
      {"v2.0", "1.9.9", true},
      {" V2.0 ", "v2.0", false},
      {"", "1.0", false},
      {"1.0.1", "", true},
      {"", "", false},
      {"0.9.9", "0.9.0", true},
      {"0.9.0", "0.9.9", false},
      // A piece that is not a plain number is skipped and the rest move up.
      {"1.3-beta.4", "1.3", true},
      {"1.3-beta", "1.0", false},
      {"1..2", "1.1", true},
      {"2.x", "1.9", true},
      {"99999999999999999999.1", "0.2", true},  // too large to be a number: skipped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " against " + c.b);
    EXPECT_EQ(isVersionNewer(c.a, c.b), c.newer);
  }
}

TEST(VersionComparisonTest, TrimsTheLeadingVAndSpacesFromBothEnds) {
  EXPECT_EQ(trimmedVersion(" v1.2.3 "), "1.2.3");
  EXPECT_EQ(trimmedVersion("V2"), "2");
  EXPECT_EQ(trimmedVersion("1.0v"), "1.0");
  EXPECT_EQ(trimmedVersion("vV "), "");
  EXPECT_EQ(trimmedVersion("1.0-beta"), "1.0-beta");
}

}  // namespace
TEST(VersionComparisonTest, OnlyDottedNumbersAreAReleaseVersion) {
  for (const char* version : {"1", "1.2.10", " v0.9.0 ", "18446744073709551615"}) {
    EXPECT_TRUE(isReleaseVersion(version)) << version;
  }
  for (const char* version : {"", "v", "0.9.1-beta", "1..2", "1.2.", "18446744073709551616",
                              "1.12345678901234567890123", "1.-2", "1.2 rc"}) {
    EXPECT_FALSE(isReleaseVersion(version)) << version;
  }
}

}  // namespace wrenfold

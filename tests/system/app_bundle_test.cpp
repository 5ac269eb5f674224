#include "system/app_bundle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace wrenfold {
namespace {

TEST(AppBundleTest, TheOutermostApplicationBundleOwnsThePath) {
  const struct {
    std::optional<std::string> path;
    std::optional<std::string> bundle;
  } cases[] = {
      {"/Applications/Outer.app/Contents/Library/Inner.app/Contents/MacOS/inner",
       "/Applications/Outer.app"},
      {"/Applications/Kempt.app", "/Applications/Kempt.app"},
      {"/Users/ivarrow/Applications/Hushmark.APP/Contents/MacOS/Hushmark",
       "/Users/ivarrow/Applications/Hushmark.APP"},
      {"//Applications//Kempt.app/", "/Applications/Kempt.app"},
      {"/Applications/Kempt.application/Contents", std::nullopt},
      {"/usr/local/bin/tool", std::nullopt},
      {"/", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.value_or("(absent)"));
    EXPECT_EQ(resolveTopLevelAppBundleURL(c.path), c.bundle);
  }
}

TEST(AppBundleTest, InsideComparesWholeComponents) {
  EXPECT_TRUE(isSameOrInside("/Applications/Kempt.app", "/Applications/Kempt.app"));
  EXPECT_TRUE(
      isSameOrInside("/Applications/Kempt.app/Contents/MacOS/Kempt", "/Applications/Kempt.app"));
  EXPECT_TRUE(isSameOrInside("/Users/ivarrow/Library/x.plist", "/Users/ivarrow/"));
  EXPECT_FALSE(isSameOrInside("/Applications/Kempt.app Beta.app", "/Applications/Kempt.app"));
  EXPECT_FALSE(isSameOrInside("/Users/ivarrow2/Library/x.plist", "/Users/ivarrow"));
  EXPECT_FALSE(isSameOrInside("/Applications", "/Applications/Kempt.app"));
}

TEST(AppBundleTest, NamesAndExtensions) {
  EXPECT_EQ(lastPathComponent("/Applications/Kempt.app"), "Kempt.app");
  EXPECT_EQ(lastPathComponent("/Applications/Kempt.app/"), "Kempt.app");
  EXPECT_EQ(deletingPathExtension("Noteweir MIDI Bridge.app"), "Noteweir MIDI Bridge");
  EXPECT_EQ(deletingPathExtension("com.emberline.kempt.plist"), "com.emberline.kempt");
  EXPECT_EQ(pathExtension("agent.PLIST"), "PLIST");
  EXPECT_EQ(pathExtension(".plist"), "");
  EXPECT_EQ(deletingPathExtension(".DS_Store"), ".DS_Store");
}

}  // namespace
}  // namespace wrenfold

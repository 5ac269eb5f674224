#include "system/uninstall_journal.h"

#include <gtest/gtest.h>

#include <string>

namespace wrenfold {
namespace {

const PendingUninstall kKempt{"com.emberline.kempt::item-0", "com.emberline.kempt", "Kempt",
                              "/Applications/Kempt.app"};

TEST(UninstallJournalTest, ReadsBackWhatItWroteAndNothingThatIsNoApplicationBundle) {
  EXPECT_EQ(decodePendingUninstall(encodePendingUninstall(kKempt)), kKempt);
  const struct {
    const char* name;
    std::string text;
  } refused[] = {
      {"cut short", encodePendingUninstall(kKempt).substr(0, 40)},
      {"a number out of range", R"({"itemId": 1e400})"},
      {"a key missing", R"({"itemId": "a", "bundleId": "b", "appName": "c"})"},
      {"a folder of the user's",
       R"({"itemId": "a", "bundleId": "b", "appName": "c", "bundlePath": "/Users/ivarrow"})"},
      {"a file inside a bundle",
       R"({"itemId": "a", "bundleId": "b", "appName": "c",
           "bundlePath": "/Applications/Kempt.app/Contents/Info.plist"})"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decodePendingUninstall(c.text), std::nullopt);
  }
}

TEST(UninstallJournalTest, AnyPartOfItsNamesInAnyCaseNamesIt) {
  for (const char* word : {"kempt", "EMBERLINE", "item-0", "Kempt"}) {
    EXPECT_TRUE(namesPendingUninstall(kKempt, word)) << word;
  }
  for (const char* word : {"", "hammerspoon", "Kempt.app/"}) {
    EXPECT_FALSE(namesPendingUninstall(kKempt, word)) << word;
  }
}

}  // namespace
}  // namespace wrenfold

#include "system/app_uninstall.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/byte_count.h"
#include "support/simulated_mac_fixture.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kLibrary = "/Users/ivarrow/Library/";

class SupportFilesTest : public testing::SimulatedMacFixture {
 protected:
  void SetUp() override {
    startMac(R"({"files": [
      {"path": "~/Library/Application Support/Tern/state.json", "text": "{}"},
      {"path": "~/Library/Caches/Tern", "directory": true},
      {"path": "~/Library/Preferences/Tern.plist", "plist": {"a": 1}},
      {"path": "~/Documents/thesis.txt", "text": "years of work"}
    ]})");
  }
};

TEST_F(SupportFilesTest, ListsEachExistingPlaceOnceInTheOrderChecked) {
  EXPECT_THAT(findSupportFiles(*platform_.files, "Tern", "Tern"),
              ElementsAre(std::string(kLibrary) + "Application Support/Tern",
                          std::string(kLibrary) + "Caches/Tern",
                          std::string(kLibrary) + "Preferences/Tern.plist"));
}

// Every place an application keeps things in the Library, with group containers named after it
// by whole dot-separated parts only: a sibling whose identifier merely starts the same stays.
using LeftoverFilesTest = testing::SimulatedMacFixture;

TEST_F(LeftoverFilesTest, FindsEveryKindOfPlaceAndOnlyTheGroupContainersNamedAfterTheApp) {
  startMac(R"({"files": [
    {"path": "~/Library/Containers/com.vendor.tern", "directory": true},
    {"path": "~/Library/Group Containers/group.com.vendor.tern", "directory": true},
    {"path": "~/Library/Group Containers/TEAM1.com.vendor.tern.shared", "directory": true},
    {"path": "~/Library/Group Containers/TEAM1.com.vendor.ternary", "directory": true},
    {"path": "~/Library/Group Containers/com.vendor", "directory": true},
    {"path": "~/Library/HTTPStorages/com.vendor.tern", "directory": true},
    {"path": "~/Library/Logs/com.vendor.tern", "directory": true},
    {"path": "~/Library/Logs/Tern", "directory": true},
    {"path": "~/Library/WebKit/com.vendor.tern", "directory": true},
    {"path": "~/Library/Cookies/com.vendor.tern.binarycookies", "text": "c"},
    {"path": "~/Library/Application Scripts/com.vendor.tern", "directory": true}
  ]})");
  const std::string library = kLibrary;
  EXPECT_THAT(
      findSupportFiles(*platform_.files, "com.vendor.tern", "Tern"),
      ElementsAre(library + "Containers/com.vendor.tern",
                  library + "Group Containers/TEAM1.com.vendor.tern.shared",
                  library + "Group Containers/group.com.vendor.tern",
                  library + "HTTPStorages/com.vendor.tern", library + "Logs/com.vendor.tern",
                  library + "Logs/Tern", library + "WebKit/com.vendor.tern",
                  library + "Cookies/com.vendor.tern.binarycookies",
                  library + "Application Scripts/com.vendor.tern"));
}

TEST_F(SupportFilesTest, NamesThatAreNotOneComponentPointNowhere) {
  for (const char* name : {"", ".", "..", "../../Documents", "../Library", "a/../.."}) {
    SCOPED_TRACE(name);
    EXPECT_THAT(findSupportFiles(*platform_.files, name, name), IsEmpty());
  }
}

UninstallPlan kemptPlan(std::vector<std::string> agents, std::vector<std::string> supportFiles) {
  return {"/Applications/Kempt.app", "Kempt", std::move(agents), std::move(supportFiles)};
}

TEST(UninstallConfirmationTest, ListsEveryPathGroupByGroup) {
  const AlertRequest alert = uninstallConfirmation(
      kemptPlan({"/Users/ivarrow/Library/LaunchAgents/k.plist", "/Library/LaunchAgents/u.plist"},
                {"/Users/ivarrow/Library/Caches/Kempt"}));
  EXPECT_EQ(alert.style, AlertStyle::warning);
  EXPECT_EQ(alert.messageText, "Uninstall Kempt.app & Stop Background Processes?");
  EXPECT_EQ(alert.informativeText,
            "App Bundle to Move to Trash:\n"
            "  \u2022 /Applications/Kempt.app\n"
            "\n"
            "LaunchAgents to Unload & Move to Trash:\n"
            "  \u2022 /Users/ivarrow/Library/LaunchAgents/k.plist\n"
            "  \u2022 /Library/LaunchAgents/u.plist\n"
            "\n"
            "App Support, Caches & Preferences:\n"
            "  \u2022 /Users/ivarrow/Library/Caches/Kempt\n"
            "\n"
            "All items are moved to your macOS Trash so nothing is permanently lost if you ever "
            "need to restore them.");
  EXPECT_EQ(alert.suppressionTitle,
            "Also move Application Support, Caches & Preferences to Trash (1 items)");
  EXPECT_TRUE(alert.suppressionChecked);
  EXPECT_THAT(alert.buttonTitles, ElementsAre("Move to Trash & Uninstall", "Cancel"));
}

TEST(UninstallConfirmationTest, WithoutAgentsOrSupportFilesThoseGroupsAndTheCheckboxAreLeftOut) {
  const AlertRequest alert = uninstallConfirmation(kemptPlan({}, {}));
  EXPECT_EQ(alert.informativeText,
            "App Bundle to Move to Trash:\n"
            "  \u2022 /Applications/Kempt.app\n"
            "\n"
            "All items are moved to your macOS Trash so nothing is permanently lost if you ever "
            "need to restore them.");
  EXPECT_EQ(alert.suppressionTitle, std::nullopt);
}

// A daemon is listed, never moved, with the command an administrator would paste: the path is
// quoted so that spaces and quotes in it stay part of it.
TEST(UninstallConfirmationTest, ListsSizesAndLaunchDaemonsWithTheAdministratorsCommand) {
  UninstallPlan plan = kemptPlan({}, {});
  plan.launchDaemons = {"/Library/LaunchDaemons/Kempt's helper.plist"};
  plan.sizes = {{"/Applications/Kempt.app", 48'200'000},
                {"/Library/LaunchDaemons/Kempt's helper.plist", 512}};
  EXPECT_EQ(uninstallConfirmation(plan).informativeText,
            "App Bundle to Move to Trash:\n"
            "  \u2022 /Applications/Kempt.app (48 MB)\n"
            "\n"
            "LaunchDaemons (they run as root and stay; an administrator removes each with the "
            "command under it):\n"
            "  \u2022 /Library/LaunchDaemons/Kempt's helper.plist (512 bytes)\n"
            "    sudo launchctl bootout system '/Library/LaunchDaemons/Kempt'\\''s helper.plist' "
            "&& sudo mv '/Library/LaunchDaemons/Kempt'\\''s helper.plist' ~/.Trash/\n"
            "\n"
            "All items are moved to your macOS Trash so nothing is permanently lost if you ever "
            "need to restore them.");
}

TEST(ByteCountTextTest, WritesSizesAsTheFinderDoes) {
  const std::vector<std::pair<std::uintmax_t, std::string>> cases = {
      {0, "0 bytes"},      {1, "1 byte"},         {999, "999 bytes"},        {1000, "1.0 KB"},
      {1234, "1.2 KB"},    {9'949, "9.9 KB"},     {9'960, "10 KB"},          {999'400, "999 KB"},
      {999'999, "1.0 MB"}, {48'200'000, "48 MB"}, {3'500'000'000, "3.5 GB"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(byteCountText(bytes), text) << bytes;
  }
}

}  // namespace
}  // namespace wrenfold

#include "system/app_uninstall.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace wrenfold

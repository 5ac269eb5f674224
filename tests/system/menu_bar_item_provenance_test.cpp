#include "system/menu_bar_item_provenance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/item_labels.h"
#include "support/simulated_mac_fixture.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;

constexpr const char* kControlCenterSettings =
    "x-apple.systempreferences:com.apple.ControlCenter-Settings.extension";
constexpr const char* kLoginItemsSettings =
    "x-apple.systempreferences:com.apple.LoginItems-Settings.extension";

MenuBarItemFields record(std::string bundleId, std::int32_t pid, std::string appName = "") {
  MenuBarItemFields item;
  item.id = bundleId + "::item-0";
  item.bundleId = std::move(bundleId);
  item.pid = pid;
  item.appName = std::move(appName);
  return item;
}

MenuBarItemFields module(std::optional<std::string> key, std::string description) {
  MenuBarItemFields item = record("com.apple.controlcenter", 390, "Control Center");
  item.isSystemControlCenter = true;
  item.controlCenterDefaultsKey = std::move(key);
  item.itemDescription = std::move(description);
  return item;
}

// The default laptop, diagnosed item by item.
class ProvenanceTest : public testing::SimulatedMacFixture {
 protected:
  void SetUp() override { startMac(); }

  MenuBarItemProvenance diagnose(const MenuBarItemFields& item) {
    return diagnoseItemOrigin(*platform_.workspace, *platform_.files, item);
  }
};

TEST_F(ProvenanceTest, ControlCenterModulesOfferRemovalExceptClockAndControlCenter) {
  const MenuBarItemProvenance battery = diagnose(module("Battery", "Battery"));
  EXPECT_EQ(battery.originCategory, "macOS Control Center Module (Battery)");
  EXPECT_EQ(battery.reasonSummary,
            "Enabled in System Settings > Control Center > Menu Bar Only / Modules.");
  EXPECT_EQ(battery.settingsButtonTitle, "Open Control Center Settings...");
  EXPECT_EQ(battery.settingsURLString, kControlCenterSettings);
  EXPECT_TRUE(battery.canHolisticallyDisable);
  EXPECT_EQ(battery.holisticDisableTitle, "Remove '" + displayLabel(module("Battery", "Battery")) +
                                              "' from macOS Control Center");
  EXPECT_FALSE(battery.canUninstallApp);
  EXPECT_EQ(battery.topLevelAppURL, std::nullopt);
  EXPECT_EQ(battery.executableOrBundleURL, std::nullopt);
  EXPECT_THAT(battery.matchingLaunchAgents, IsEmpty());

  for (const char* fixed : {"Clock", "ControlCenter"}) {
    SCOPED_TRACE(fixed);
    const MenuBarItemProvenance provenance = diagnose(module(fixed, fixed));
    EXPECT_EQ(provenance.originCategory,
              "macOS Control Center Module (" + std::string(fixed) + ")");
    EXPECT_FALSE(provenance.canHolisticallyDisable);
    EXPECT_FALSE(provenance.holisticDisableTitle.empty());
  }

  const MenuBarItemFields unnamed = module(std::nullopt, "Focus");
  const MenuBarItemProvenance withoutKey = diagnose(unnamed);
  EXPECT_EQ(withoutKey.originCategory,
            "macOS Control Center Module (" + displayLabel(unnamed) + ")");
  EXPECT_FALSE(withoutKey.canHolisticallyDisable);

  MenuBarItemFields unflagged = module("Sound", "Sound");
  unflagged.isSystemControlCenter = false;
  EXPECT_EQ(diagnose(unflagged).originCategory, "macOS Control Center Module (Sound)");
}

TEST_F(ProvenanceTest, InputMenuMayBeTurnedOffAndSpotlightNeither) {
  const MenuBarItemProvenance input = diagnose(record("com.apple.TextInputMenuAgent", 402));
  EXPECT_EQ(input.originCategory, "macOS Keyboard Input Source Menu");
  EXPECT_EQ(input.reasonSummary,
            "Enabled by 'Show Input menu in menu bar' in System Settings > Keyboard > Text Input.");
  EXPECT_EQ(input.settingsButtonTitle, "Open Keyboard Input Settings...");
  EXPECT_EQ(input.settingsURLString,
            "x-apple.systempreferences:com.apple.Keyboard-Settings.extension");
  EXPECT_TRUE(input.canHolisticallyDisable);
  EXPECT_EQ(input.holisticDisableTitle, "Turn Off 'Show Input menu in menu bar' & Quit Agent");
  EXPECT_FALSE(input.canUninstallApp);

  const MenuBarItemProvenance spotlight = diagnose(record("com.apple.Spotlight", 394));
  EXPECT_EQ(spotlight.originCategory, "macOS Spotlight Search Icon");
  EXPECT_EQ(spotlight.reasonSummary, "Controlled in System Settings > Control Center > Spotlight.");
  EXPECT_EQ(spotlight.settingsButtonTitle, "Open Control Center Settings (Spotlight)...");
  EXPECT_EQ(spotlight.settingsURLString, kControlCenterSettings);
  EXPECT_FALSE(spotlight.canHolisticallyDisable);
  EXPECT_EQ(spotlight.holisticDisableTitle, "");
  EXPECT_FALSE(spotlight.canUninstallApp);
}

TEST_F(ProvenanceTest, AnApplicationIsFoundByItsProcessElseByItsBundleIdentifier) {
  for (const std::int32_t pid : {611, 0, -1, 999}) {
    SCOPED_TRACE(pid);
    const MenuBarItemProvenance vistrel = diagnose(record("com.ilsen.displays", pid, "Vistrel"));
    EXPECT_THAT(vistrel.executableOrBundleURL, Optional(std::string("/Applications/Vistrel.app")));
    EXPECT_EQ(vistrel.originCategory, "Login Item / App (Vistrel.app)");
    EXPECT_EQ(vistrel.reasonSummary,
              "Running from /Applications/Vistrel.app (Login Items & Extensions or app "
              "preferences)");
    EXPECT_EQ(vistrel.settingsURLString, kLoginItemsSettings);
    EXPECT_TRUE(vistrel.canUninstallApp);
  }
}

TEST_F(ProvenanceTest, ASystemApplicationIsNeverUninstallable) {
  const MenuBarItemProvenance music = diagnose(record("com.apple.Music", 0, "Music"));
  EXPECT_THAT(music.topLevelAppURL, Optional(std::string("/System/Applications/Music.app")));
  EXPECT_EQ(music.originCategory, "Login Item / App (Music.app)");
  EXPECT_TRUE(music.canHolisticallyDisable);
  EXPECT_FALSE(music.canUninstallApp);
}

TEST_F(ProvenanceTest, ABareProcessIsExplainedByItsPid) {
  const MenuBarItemFields tidewatch = record("io.tidewatch.cli", 766, "tidewatch");
  const MenuBarItemProvenance bare = diagnose(tidewatch);
  EXPECT_THAT(bare.executableOrBundleURL, Optional(std::string("/usr/local/bin/tidewatch")));
  EXPECT_EQ(bare.topLevelAppURL, std::nullopt);
  EXPECT_EQ(bare.originCategory, "Background App (io.tidewatch.cli)");
  EXPECT_EQ(bare.reasonSummary, "Running process PID 766 (io.tidewatch.cli)");
  EXPECT_EQ(bare.holisticDisableTitle,
            "Disable Login Item Auto-Start & Quit " + displayLabel(tidewatch));
  EXPECT_TRUE(bare.canHolisticallyDisable);
  EXPECT_FALSE(bare.canUninstallApp);
}

TEST_F(ProvenanceTest, TheFirstAgentFoundNamesTheOrigin) {
  const MenuBarItemFields kempt = record("com.emberline.kempt", 624, "Kempt");
  const MenuBarItemProvenance provenance = diagnose(kempt);
  EXPECT_THAT(provenance.matchingLaunchAgents,
              ElementsAre("/Users/ivarrow/Library/LaunchAgents/com.emberline.kempt.helper.plist",
                          "/Library/LaunchAgents/com.emberline.kempt.updater.plist"));
  EXPECT_EQ(provenance.originCategory, "LaunchAgent (com.emberline.kempt.helper.plist)");
  EXPECT_EQ(provenance.reasonSummary,
            "Auto-started at login by "
            "/Users/ivarrow/Library/LaunchAgents/com.emberline.kempt.helper.plist");
  EXPECT_EQ(provenance.holisticDisableTitle,
            "Disable LaunchAgent + Login Item & Quit " + displayLabel(kempt));
  EXPECT_TRUE(provenance.canUninstallApp);
}

TEST_F(ProvenanceTest, TheProgramItselfIsExplainedButNeverRemoved) {
  const MenuBarItemProvenance own = diagnose(record("com.emberline.wrenfold", 804, "Wrenfold"));
  EXPECT_EQ(own.originCategory, "Login Item / App (Wrenfold.app)");
  EXPECT_FALSE(own.canHolisticallyDisable);
  EXPECT_FALSE(own.canUninstallApp);
}

}  // namespace
}  // namespace wrenfold

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "store/wrenfold_store.h"
#include "support/simulated_mac_fixture.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

class AddableCandidatesTest : public testing::SimulatedMacFixture {
 protected:
  std::shared_ptr<WrenfoldStore> startStore() {
    auto store = WrenfoldStore::create(platform_);
    EXPECT_TRUE(time_->runUntilIdle());
    return store;
  }

  static const AddableMenuBarCandidate& candidate(const WrenfoldStore& store,
                                                  const std::string& id) {
    auto found = std::ranges::find(store.addableCandidates(), id, &AddableMenuBarCandidate::id);
    EXPECT_NE(found, store.addableCandidates().end()) << id;
    return *found;
  }

  static bool hasItemOf(const WrenfoldStore& store, const std::string& bundleId) {
    return std::ranges::any_of(
        store.items(), [&](const MenuBarItemRecord& item) { return item->bundleId == bundleId; });
  }

  bool moduleShown(const std::string& module) {
    return world([&](const sim::World& w) {
      return std::ranges::any_of(w.statusItems, [&](const sim::SimStatusItem& item) {
        return item.visible && item.spec.windowTitle == module;
      });
    });
  }

  std::vector<std::vector<std::string>> toolRuns() {
    return world([](const sim::World& w) {
      std::vector<std::vector<std::string>> runs;
      for (const sim::SimEvent& event : w.events) {
        if (event.kind == "tool") runs.push_back(event.detail);
      }
      return runs;
    });
  }
};

TEST_F(AddableCandidatesTest, WithNoSiblingInstalledOnlyTheModulesAreOffered) {
  startMac(R"({"accessibility": {"trusted": true}})");

  auto store = startStore();

  std::vector<std::string> ids;
  for (const AddableMenuBarCandidate& entry : store->addableCandidates()) ids.push_back(entry.id);
  EXPECT_THAT(ids, ElementsAre("cc-UserSwitcher", "cc-MusicRecognition", "cc-NowPlaying",
                               "cc-FocusModes", "cc-Bluetooth", "cc-Sound", "cc-AirDrop",
                               "cc-ScreenMirroring", "cc-StageManager", "cc-TimeMachine"));
  EXPECT_THAT(store->addableCandidates(),
              ::testing::Each(Field(&AddableMenuBarCandidate::isCurrentlyActive, false)));
}

TEST_F(AddableCandidatesTest, ABundleIdentifierInAnotherCaseStillCountsAsPresent) {
  startMac(R"({"screen": {"width": 1000, "notch": null, "appMenusEndX": 300},
    "accessibility": {"trusted": true},
    "installedApps": [{"bundlePath": "/Applications/Kempt.app", "bundleId": "com.Emberline.KEMPT",
                       "name": "Kempt", "statusItems": [{"windowTitle": "KemptStatusItem"}]}],
    "applications": [{"pid": 612, "app": "/Applications/Kempt.app"}],
    "statusItems": [{"owner": 612, "item": "Item-0"}],
    "files": [{"path": "/Applications/Kempt.app", "appBundle": true}]})");

  auto store = startStore();

  const AddableMenuBarCandidate& kempt = candidate(*store, "app-com.emberline.kempt");
  EXPECT_TRUE(kempt.isCurrentlyActive);
  EXPECT_EQ(kempt.appPath, "/Applications/Kempt.app");
  EXPECT_EQ(kempt.category, "My App");
}

TEST_F(AddableCandidatesTest, AddingAModuleTogglesItThroughControlCenterPreferences) {
  struct Case {
    const char* module;
    bool activeBefore;
    const char* currentHostValue;
    const char* visible;
    const char* message;
  };
  const Case cases[] = {
      {"UserSwitcher", true, "8", "false",
       "Removed 'UserSwitcher' in macOS Control Center menu bar"},
      {"AirDrop", false, "18", "true", "Added 'AirDrop' in macOS Control Center menu bar"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.module);
    startMacOnEmptyDisk();
    auto store = startStore();
    const std::string id = std::string("cc-") + row.module;
    ASSERT_EQ(candidate(*store, id).isCurrentlyActive, row.activeBefore);
    const std::size_t runsBefore = toolRuns().size();

    store->launchOrAddCandidate(candidate(*store, id));

    const std::string module = row.module;
    const std::vector<std::vector<std::string>> allRuns = toolRuns();
    const std::vector<std::vector<std::string>> runs(allRuns.begin() + runsBefore, allRuns.end());
    EXPECT_THAT(
        runs,
        ElementsAre(ElementsAre("/usr/bin/defaults", "-currentHost", "write",
                                "com.apple.controlcenter", module, "-int", row.currentHostValue),
                    ElementsAre("/usr/bin/defaults", "write", "com.apple.controlcenter",
                                "NSStatusItem Visible " + module, "-bool", row.visible),
                    ElementsAre("/usr/bin/defaults", "write", "com.apple.controlcenter",
                                "NSStatusItem VisibleCC " + module, "-bool", row.visible),
                    ElementsAre("/usr/bin/killall", "ControlCenter")));
    EXPECT_EQ(store->statusMessage(), row.message);

    time_->advance(Seconds(1.3));
    // Control Center came back with the module switched the other way.
    EXPECT_EQ(moduleShown(module), !row.activeBefore);
  }
}

TEST_F(AddableCandidatesTest, LaunchingASiblingShowsItsItemAfterTheRescan) {
  startMac();
  auto store = startStore();
  const AddableMenuBarCandidate murmur = candidate(*store, "app-com.ilsen.murmur");
  ASSERT_FALSE(murmur.isCurrentlyActive);

  store->launchOrAddCandidate(murmur);

  EXPECT_EQ(store->statusMessage(), "Launched Murmur");
  time_->advance(Seconds(1.1));
  EXPECT_FALSE(hasItemOf(*store, "com.ilsen.murmur"));
  time_->advance(Seconds(0.2));
  EXPECT_TRUE(hasItemOf(*store, "com.ilsen.murmur"));
  EXPECT_TRUE(candidate(*store, "app-com.ilsen.murmur").isCurrentlyActive);
}

}  // namespace
}  // namespace wrenfold

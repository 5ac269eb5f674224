#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "laptop_store_fixture.h"
#include "model/wrenfold_config.h"
#include "store/preset_views.h"

namespace wrenfold {
namespace {

using ::testing::Contains;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

constexpr char kConfigDirectory[] = "/Users/ivarrow/.config/wrenfold";
constexpr char kConfigFile[] = "/Users/ivarrow/.config/wrenfold/config.json";
constexpr char kKempt[] = "com.emberline.kempt::item-0";
constexpr char kKemptAgent[] =
    "/Users/ivarrow/Library/LaunchAgents/com.emberline.kempt.helper.plist";

// The store on the default laptop while the Mac around it fails: it keeps working from memory
// and says no more than it would otherwise.
class StoreFaultsTest : public testing::LaptopStoreFixture {
 protected:
  void TearDown() override {
    store_.reset();
    time_->runUntilIdle();
  }

  void start() {
    store_ = startStore();
    time_->advance(Seconds(10));
  }
  std::optional<std::string> savedPresetId() {
    const auto text = platform_.files->readFile(kConfigFile);
    if (!text) return std::nullopt;
    const auto config = decodeWrenfoldConfig(*text);
    if (!config) return std::nullopt;
    return config->activePresetId;
  }
  void select(const std::string& presetId) {
    for (const MenuBarPreset& preset : allPresets(store_->config())) {
      if (preset.id == presetId) store_->selectPreset(preset);
    }
    time_->runUntilIdle();
  }

  std::shared_ptr<WrenfoldStore> store_;
};

TEST_F(StoreFaultsTest, AConfigurationFolderThatCannotBeMadeLeavesTheProgramWorkingFromMemory) {
  platform_.files->createDirectories("/Users/ivarrow/.config");
  platform_.files->writeFileAtomically(kConfigDirectory, "a file where the folder belongs");
  start();
  ASSERT_FALSE(store_->items().empty());

  select("teaching-clean");
  EXPECT_EQ(store_->config().activePresetId, "teaching-clean");
  EXPECT_FALSE(store_->statusMessage().empty());
  EXPECT_EQ(platform_.files->readFile(kConfigDirectory), "a file where the folder belongs");

  store_->toggleHideItem(item(*store_, "com.apple.controlcenter::Bluetooth"));
  EXPECT_TRUE(store_->isHiddenInTarget(item(*store_, "com.apple.controlcenter::Bluetooth")));
}

TEST_F(StoreFaultsTest, AFullDiskKeepsTheLastSavedFileWholeUntilThereIsRoomAgain) {
  start();
  select("teaching-clean");
  ASSERT_EQ(savedPresetId(), "teaching-clean");
  const auto windowMap = platform_.files->readFile(store_->windowMapURL());
  ASSERT_TRUE(windowMap.has_value());

  world([](sim::World& w) { w.diskWritesFail = true; });
  select("minimal-essentials");
  store_->scanMenuBar(true);
  time_->runUntilIdle();
  EXPECT_EQ(store_->config().activePresetId, "minimal-essentials");
  EXPECT_EQ(savedPresetId(), "teaching-clean");
  EXPECT_EQ(platform_.files->readFile(store_->windowMapURL()), windowMap);

  world([](sim::World& w) { w.diskWritesFail = false; });
  store_->toggleFavoritePreset(store_->activePreset());
  EXPECT_EQ(savedPresetId(), "minimal-essentials");
}

TEST_F(StoreFaultsTest, ToolsThatCannotStartAreSkippedAndTheRestOfADisableRuns) {
  start();
  world([](sim::World& w) {
    w.toolLaunchFails = true;
    w.events.clear();
  });
  store_->itemActions().disableAutoStart(item(*store_, kKempt));
  time_->runUntilIdle();

  EXPECT_THAT(eventDetails("tool"), IsEmpty());
  EXPECT_THAT(eventDetails("tool-not-started"), SizeIs(3));
  EXPECT_FALSE(platform_.files->fileExists(kKemptAgent));
  // Without the script the login item stays; the message is the one a disable always gives.
  EXPECT_THAT(world([](const sim::World& w) { return w.loginItems; }),
              Contains(Field(&sim::LoginItemEntry::name, "Kempt")));
  EXPECT_EQ(store_->statusMessage(),
            "Holistically disabled com.emberline.kempt.helper.plist, removed Login Item, and quit "
            "Kempt");
  EXPECT_FALSE(world([](const sim::World& w) {
    return std::ranges::any_of(w.applications, [](const sim::SimApplication& app) {
      return app.app.bundleId == "com.emberline.kempt";
    });
  }));
}

TEST_F(StoreFaultsTest, AccessibilityTimingOutForEveryAppFallsBackToTheWindowMap) {
  start();
  std::map<std::uint32_t, std::string> keysByWindow;
  for (const MenuBarItemRecord& record : store_->items())
    keysByWindow[record->windowID] = record->id;
  world([](sim::World& w) {
    for (sim::SimApplication& app : w.applications) app.app.accessibilityResponsive = false;
  });

  store_->scanMenuBar(true);
  time_->runUntilIdle();
  ASSERT_FALSE(store_->items().empty());
  for (const MenuBarItemRecord& record : store_->items()) {
    SCOPED_TRACE(record->id);
    EXPECT_FALSE(record->axElement.has_value());
    const auto known = keysByWindow.find(record->windowID);
    if (known != keysByWindow.end()) {
      EXPECT_EQ(record->id, known->second);
    }
  }
  store_->toggleHideItem(item(*store_, "com.apple.controlcenter::Bluetooth"));
  EXPECT_THAT(store_->hiddenItemIds(), Contains("com.apple.controlcenter::Bluetooth"));
  EXPECT_THAT(store_->statusMessage(), Not(IsEmpty()));
}

}  // namespace
}  // namespace wrenfold

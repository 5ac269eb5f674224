#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "laptop_store_fixture.h"
#include "model/item_labels.h"
#include "store/hidden_rules.h"
#include "store/preset_views.h"
#include "store/wrenfold_store.h"

namespace wrenfold {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kMidiBridge = "com.noteweir.midi-bridge::main";
constexpr const char* kQuiver = "org.hammerspoon.Hammerspoon::quiver";
constexpr const char* kWiFi = "com.apple.controlcenter::WiFi";

std::string configHiding(const std::string& entries) {
  return R"({"schemaVersion":4,"hiddenKeys":[)" + entries +
         R"(],"presetCustomHidden":{"studio-my-apps":[)" + entries + "]}}";
}

class StoreEditsTest : public testing::LaptopStoreFixture {
 protected:
  std::size_t leadingFixedKeys(const WrenfoldStore& store) {
    std::size_t count = 0;
    for (const std::string& key : store.config().orderedKeys) {
      if (!isFixedRightSystemItem(item(store, key))) break;
      ++count;
    }
    return count;
  }

  static std::vector<std::string> movableRightToLeft(const WrenfoldStore& store) {
    std::vector<std::string> ids;
    for (const MenuBarItemRecord& record : store.onBarRightToLeftItems()) {
      if (!isFixedRightSystemItem(record)) ids.push_back(record->id);
    }
    return ids;
  }

  std::string configFileText(const WrenfoldStore& store) {
    return platform_.files->readFile(store.configURL()).value_or("");
  }
};

TEST_F(StoreEditsTest, MovingToTheRightmostSlotShowsAHiddenItemJustLeftOfTheFixedOnes) {
  auto store = startStoreWithConfig(configHiding(R"("com.noteweir.midi-bridge")"));
  ASSERT_THAT(store->hiddenItemIds(), Contains(kMidiBridge));
  std::size_t fixedCount = leadingFixedKeys(*store);
  ASSERT_GE(fixedCount, 1u);

  store->moveItemToRightmostSlot(item(*store, kMidiBridge));

  EXPECT_THAT(store->config().hiddenKeys, IsEmpty());
  EXPECT_THAT(store->hiddenItemIds(), Not(Contains(kMidiBridge)));
  EXPECT_EQ(store->config().orderedKeys.at(fixedCount), kMidiBridge);
  EXPECT_EQ(leadingFixedKeys(*store), fixedCount);
  EXPECT_THAT(store->modifiedItemIds(), ElementsAre(kMidiBridge));
  EXPECT_EQ(store->statusMessage(),
            "Moved Noteweir MIDI Bridge to #1 Rightmost Slot (Stored in preset 'My Apps First "
            "(Studio Default)')");
  WrenfoldConfig saved = savedConfig(*store);
  EXPECT_EQ(saved.presetCustomOrders["studio-my-apps"], store->config().orderedKeys);
  EXPECT_THAT(saved.presetCustomHidden["studio-my-apps"], IsEmpty());
}

TEST_F(StoreEditsTest, EditsOfAFixedItemChangeNothing) {
  auto store = startStore();
  const MenuBarItemRecord movable = store->onBarLeftToRightItems().front();
  ASSERT_FALSE(isFixedRightSystemItem(movable));
  const WrenfoldConfig before = store->config();
  const std::string fileBefore = configFileText(*store);
  const std::unordered_set<std::string> modifiedBefore = store->modifiedItemIds();

  for (const char* fixedId : {"com.apple.controlcenter::Clock", "com.emberline.wrenfold::main"}) {
    SCOPED_TRACE(fixedId);
    const MenuBarItemRecord fixed = item(*store, fixedId);
    store->moveItemToRightmostSlot(fixed);
    store->toggleHideItem(fixed);
    store->swapTwoItems(fixed, movable, fixed->id, true);
    store->swapTwoItems(movable, fixed, movable->id, true);
    store->moveItemHorizontally(fixed, false, true);
    store->beginDragIfNeeded(fixed);
  }

  EXPECT_EQ(store->config(), before);
  EXPECT_EQ(configFileText(*store), fileBefore);
  EXPECT_EQ(store->statusMessage(), kInitialStatusMessage);
  EXPECT_EQ(store->modifiedItemIds(), modifiedBefore);
  EXPECT_FALSE(store->draggingItemId().has_value());
}

TEST_F(StoreEditsTest, NudgingStopsAtTheLeftEndAndAtTheFixedItems) {
  auto store = startStore();
  const auto& leftToRight = store->onBarLeftToRightItems();
  auto firstFixed = std::ranges::find_if(
      leftToRight, [&](const MenuBarItemRecord& r) { return isFixedRightSystemItem(r); });
  ASSERT_NE(firstFixed, leftToRight.begin());
  const MenuBarItemRecord leftmost = leftToRight.front();
  const MenuBarItemRecord besideFixed = *(firstFixed - 1);
  const WrenfoldConfig before = store->config();

  store->moveItemHorizontally(leftmost, false, true);
  store->moveItemHorizontally(besideFixed, true, true);

  EXPECT_EQ(store->config(), before);
  EXPECT_EQ(store->statusMessage(), kInitialStatusMessage);
}

TEST_F(StoreEditsTest, NudgingSwapsWithTheNeighbourAndCountsSlotsPastTheFixedItems) {
  auto store = startStore();
  const std::vector<std::string> movable = movableRightToLeft(*store);
  ASSERT_GE(movable.size(), 3u);
  const MenuBarItemRecord second = item(*store, movable[1]);
  const MenuBarItemRecord third = item(*store, movable[2]);
  const std::string fileBefore = configFileText(*store);
  // The preset's apps behind the notch wait for an apply from the start.
  std::unordered_set<std::string> modified = store->modifiedItemIds();
  auto movedMessage = [&](const MenuBarItemRecord& moved, int slot) {
    return "Moved " + displayLabel(moved) + " -> Slot #" + std::to_string(slot) + " from right (" +
           std::to_string(modified.size()) + " modified \u00B7 Click Apply to sync macOS bar)";
  };

  // While the pointer still moves nothing is saved.
  store->moveItemHorizontally(second, true, false);
  EXPECT_EQ(movableRightToLeft(*store).front(), second->id);
  EXPECT_EQ(configFileText(*store), fileBefore);
  modified.insert(second->id);
  EXPECT_EQ(store->statusMessage(), movedMessage(second, 1));

  store->moveItemHorizontally(third, true, true);
  EXPECT_EQ(movableRightToLeft(*store).at(1), third->id);
  modified.insert(third->id);
  EXPECT_EQ(store->statusMessage(), movedMessage(third, 2));
  EXPECT_EQ(savedConfig(*store).presetCustomOrders["studio-my-apps"], store->config().orderedKeys);
  EXPECT_EQ(store->modifiedItemIds(), modified);
}

TEST_F(StoreEditsTest, RestoringRemovesEveryEntryThatNamesTheItem) {
  struct Case {
    const char* id;
    std::string hiddenEntries;
    std::vector<std::string> remaining;
    const char* message;
  };
  const Case cases[] = {
      {kMidiBridge,
       R"("com.noteweir.midi-bridge","com.noteweir.midi-bridge::item-2","com.noteweir.midi-bridge::main","Bluetooth")",
       {"Bluetooth"},
       "Restoring Noteweir MIDI Bridge to macOS Menu Bar..."},
      {kQuiver,
       R"("org.hammerspoon.Hammerspoon::quiver","org.hammerspoon.Hammerspoon::item-4")",
       {"org.hammerspoon.Hammerspoon::item-4"},
       "Restoring Kempt Quiver (CPU & Memory) to macOS Menu Bar..."},
      {kWiFi,
       R"("WiFi","com.apple.controlcenter::WiFi")",
       {},
       "Restoring Wi\u2011Fi to macOS Menu Bar..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    restartMacOnEmptyDisk();
    auto store = startStoreWithConfig(configHiding(c.hiddenEntries));
    ASSERT_THAT(store->hiddenItemIds(), Contains(c.id));

    store->toggleHideItem(item(*store, c.id));

    EXPECT_EQ(store->config().hiddenKeys, c.remaining);
    EXPECT_EQ(savedConfig(*store).presetCustomHidden["studio-my-apps"], c.remaining);
    EXPECT_THAT(store->hiddenItemIds(), Not(Contains(c.id)));
    EXPECT_EQ(store->statusMessage(), c.message);
  }
}

TEST_F(StoreEditsTest, HidingAppendsTheKeyOnce) {
  auto store = startStore();
  const MenuBarItemRecord midi = item(*store, kMidiBridge);
  ASSERT_THAT(store->hiddenItemIds(), Not(Contains(kMidiBridge)));

  store->toggleHideItem(midi);

  EXPECT_EQ(std::ranges::count(store->config().hiddenKeys, kMidiBridge), 1);
  EXPECT_THAT(store->hiddenItemIds(), Contains(kMidiBridge));
  EXPECT_THAT(savedConfig(*store).presetCustomHidden["studio-my-apps"], Contains(kMidiBridge));
  EXPECT_EQ(store->statusMessage(), "Hiding Noteweir MIDI Bridge from macOS Menu Bar...");
}

TEST_F(StoreEditsTest, ADragPulledDownMoreThan32PointsHidesTheItem) {
  auto store = startStore();
  const MenuBarItemRecord midi = item(*store, kMidiBridge);

  store->beginDragIfNeeded(midi);
  EXPECT_EQ(store->draggingItemId(), midi->id);
  EXPECT_EQ(store->selectedItemId(), midi->id);
  store->handleDragEnd(midi, Size{-10, 32.0});
  EXPECT_FALSE(store->draggingItemId().has_value());
  EXPECT_THAT(store->hiddenItemIds(), Not(Contains(kMidiBridge)));
  EXPECT_EQ(savedConfig(*store).presetCustomOrders["studio-my-apps"], store->config().orderedKeys);

  store->beginDragIfNeeded(midi);
  store->handleDragEnd(midi, Size{0, 32.5});
  EXPECT_FALSE(store->draggingItemId().has_value());
  EXPECT_THAT(store->hiddenItemIds(), Contains(kMidiBridge));
}

TEST_F(StoreEditsTest, AReorderingDropAppliesAtOnceOnlyWhenAskedTo) {
  for (bool autoApply : {false, true}) {
    SCOPED_TRACE(autoApply);
    restartMacOnEmptyDisk();
    auto store = startStoreWithConfig(std::string(R"({"schemaVersion":4,"autoApplyOnDrop":)") +
                                      (autoApply ? "true" : "false") + "}");
    time_->advance(Seconds(10));
    ASSERT_FALSE(store->isReordering());
    const MenuBarItemRecord dragged = item(*store, movableRightToLeft(*store).at(1));

    store->beginDragIfNeeded(dragged);
    store->moveItemHorizontally(dragged, true, false);
    store->handleDragEnd(dragged, Size{30, 4});

    EXPECT_EQ(store->isReordering(), autoApply);
    EXPECT_EQ(savedConfig(*store).presetCustomOrders["studio-my-apps"],
              store->config().orderedKeys);
    // The apply's background work holds the platform; let it finish before the Mac goes away.
    time_->runUntilIdle();
  }
}

TEST_F(StoreEditsTest, TheEndOfARowDragKeepsTheOrderInTheActivePresetAndEndsTheDrag) {
  auto store = startStore();
  const std::vector<std::string> movable = movableRightToLeft(*store);
  ASSERT_GE(movable.size(), 2u);
  const MenuBarItemRecord second = item(*store, movable[1]);
  store->beginDragIfNeeded(second);
  store->swapTwoItems(second, item(*store, movable[0]), second->id, false);

  store->endColumnDrag();

  EXPECT_FALSE(store->draggingItemId().has_value());
  EXPECT_EQ(savedConfig(*store).presetCustomOrders["studio-my-apps"], store->config().orderedKeys);
  store->selectPreset(allPresets(store->config()).at(1));
  store->selectPreset(allPresets(store->config()).at(0));
  EXPECT_EQ(movableRightToLeft(*store).front(), second->id);
}

TEST_F(StoreEditsTest, ObserversHearOnlyOfRealChanges) {
  auto store = startStore();
  store->setSelectedItemId(std::nullopt);
  int notified = 0;
  store->subscribe([&](const StoreChanges& changes) {
    if (changes.contains(StoreField::selectedItemId)) ++notified;
  });
  const std::string selected = movableRightToLeft(*store).front();
  store->setSelectedItemId(selected);
  store->setSelectedItemId(selected);
  store->setSelectedItemId(std::nullopt);
  EXPECT_EQ(notified, 2);
}

}  // namespace
}  // namespace wrenfold

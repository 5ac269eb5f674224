#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/item_labels.h"
#include "platform/sim/processes/app_lifecycle.h"
#include "platform/sim/window_server/menu_bar_layout.h"
#include "store/laptop_store_fixture.h"
#include "store/wrenfold_store.h"

namespace wrenfold {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

class StoreScanTest : public testing::LaptopStoreFixture {
 protected:
  static const MenuBarItemRecord* find(const WrenfoldStore& store, const std::string& id) {
    auto found =
        std::ranges::find(store.items(), id, [](const MenuBarItemRecord& r) { return r->id; });
    return found == store.items().end() ? nullptr : &*found;
  }

  std::uint32_t spacerWindowNumber() {
    return world([](const sim::World& w) {
      return std::ranges::find(w.statusItems,
                               std::optional<std::string>("WrenfoldHiddenSpacerItem"),
                               [](const sim::SimStatusItem& item) { return item.spec.windowTitle; })
          ->windowNumber;
    });
  }
};

TEST_F(StoreScanTest, StartupScansNameEveryItemOfTheDefaultLaptop) {
  auto store = startStore();

  struct Expected {
    const char* id;
    const char* symbol;
    const char* shortText;
    const char* label;
  };
  const Expected expected[] = {
      {"com.apple.controlcenter::Clock", "clock", nullptr, nullptr},
      {"com.apple.controlcenter::WiFi", "wifi", "", "Wi‑Fi"},
      {"com.apple.controlcenter::UserSwitcher", "person.crop.circle", "Ilsen Varrow", nullptr},
      {"com.ilsen.displays::main", "display.2", "CV", "Vistrel (Displays)"},
      {"org.hammerspoon.Hammerspoon::quiver", "exclamationmark.circle", "16! CPU · Mem",
       "Kempt Quiver (CPU & Memory)"},
      {"com.ameba.SwiftBar::murmur", "waveform.circle.fill", "●", "SwiftBar · Murmur"},
      {"com.noteweir.midi-bridge::main", "pianokeys", "MIDI", "Noteweir MIDI Bridge"},
      {"com.emberline.wrenfold::main", nullptr, nullptr, "Wrenfold (Menu Bar Organizer)"},
  };
  for (const Expected& item : expected) {
    SCOPED_TRACE(item.id);
    const MenuBarItemRecord* record = find(*store, item.id);
    ASSERT_NE(record, nullptr);
    if (item.symbol) {
      EXPECT_EQ((*record)->fallbackSymbol, item.symbol);
    }
    if (item.shortText) {
      EXPECT_EQ((*record)->shortBadgeText, item.shortText);
    }
    if (item.label) {
      EXPECT_EQ(displayLabel(*record), item.label);
    }
    EXPECT_NE((*record)->windowID, 0u);
  }
  EXPECT_EQ(find(*store, "com.apple.controlcenter::WiFi")->fields().controlCenterDefaultsKey,
            "WiFi");
  EXPECT_TRUE(store->axTrusted());
  EXPECT_EQ(store->screenWidth(), 1512);
}

TEST_F(StoreScanTest, TheSpacerIsNeverAnItemAndItemsPastTheNotchAreFlagged) {
  auto store = startStore();

  // The camera housing ends at 850.
  EXPECT_EQ(store->menuBarGeometry().leftLimit, 850);
  EXPECT_EQ(store->spacerWindowID(), spacerWindowNumber());
  for (const MenuBarItemRecord& item : store->items()) {
    SCOPED_TRACE(item->id);
    EXPECT_NE(item->windowID, store->spacerWindowID());
    bool ownOrHidden = item->bundleId == "com.emberline.wrenfold" || store->isHiddenInTarget(item);
    if (!ownOrHidden) {
      EXPECT_EQ(item->isBehindNotchOrOffscreen, item->x < 850.0);
    }
  }
  EXPECT_THAT(store->behindNotchItems(), Not(IsEmpty()));
  EXPECT_THAT(idsOf(store->items()),
              Not(Contains(::testing::HasSubstr("WrenfoldHiddenSpacerItem"))));
}

TEST_F(StoreScanTest, AControlCenterModulePushedOffTheBarIsListedBehindTheNotchUnlessHidden) {
  // Send Bluetooth to the far left, where it overflows off the screen.
  world([](sim::World& w) {
    auto bluetooth =
        std::ranges::find(w.statusItems, std::optional<std::string>("Bluetooth"),
                          [](const sim::SimStatusItem& item) { return item.spec.windowTitle; });
    sim::SimStatusItem moved = *bluetooth;
    w.statusItems.erase(bluetooth);
    w.statusItems.push_back(moved);
    sim::layOutMenuBar(w);
  });
  auto store = startStore();
  const MenuBarItemRecord* behind = find(*store, "com.apple.controlcenter::Bluetooth");
  ASSERT_NE(behind, nullptr);
  EXPECT_TRUE((*behind)->isBehindNotchOrOffscreen);
  EXPECT_THAT(idsOf(store->behindNotchItems()), Contains("com.apple.controlcenter::Bluetooth"));

  // A configuration that hides it: the scan keeps it, not flagged as behind the notch.
  std::string config =
      R"({"schemaVersion":4,"hiddenKeys":["Bluetooth"],"presetCustomHidden":{"studio-my-apps":["Bluetooth"]}})";
  platform_.files->writeFileAtomically(store->configURL(), config);
  store.reset();
  store = startStore();
  const MenuBarItemRecord* bluetooth = find(*store, "com.apple.controlcenter::Bluetooth");
  ASSERT_NE(bluetooth, nullptr);
  EXPECT_FALSE((*bluetooth)->isBehindNotchOrOffscreen);
  EXPECT_TRUE(store->isHiddenInTarget(*bluetooth));
}

TEST_F(StoreScanTest, WithoutAccessibilityTheWindowMapKeepsEveryKey) {
  std::map<std::uint32_t, std::string> trustedKeys;
  {
    auto store = startStore();
    ASSERT_TRUE(platform_.files->fileExists(store->windowMapURL()));
    for (const MenuBarItemRecord& item : store->items()) trustedKeys[item->windowID] = item->id;
  }
  world([](sim::World& w) { w.accessibilityTrusted = false; });

  auto store = startStore();

  EXPECT_FALSE(store->axTrusted());
  std::size_t compared = 0;
  for (const MenuBarItemRecord& item : store->items()) {
    SCOPED_TRACE(item->id);
    EXPECT_FALSE(item->axElement.has_value());
    auto trusted = trustedKeys.find(item->windowID);
    if (trusted == trustedKeys.end()) continue;
    EXPECT_EQ(item->id, trusted->second);
    ++compared;
  }
  EXPECT_GE(compared, trustedKeys.size() - 1);
}

TEST_F(StoreScanTest, IdentitiesOfWindowsThatAreGoneAreForgottenUnlessTheListIsUnreadable) {
  const auto numbersIn = [](const WindowIdentityMap& map) {
    std::set<std::uint32_t> numbers;
    for (const auto& entry : map) numbers.insert(entry.first);
    return numbers;
  };
  const auto liveNumbers = [this] {
    return world([](const sim::World& w) {
      std::set<std::uint32_t> numbers;
      for (const sim::SimStatusItem& item : w.statusItems) numbers.insert(item.windowNumber);
      return numbers;
    });
  };
  auto store = startStore();
  const auto beforeRestart = numbersIn(store->windowIdentityMap());
  world([](sim::World& w) { sim::restartControlCenter(w, 1); });

  store->scanMenuBar(false);

  const auto afterRestart = numbersIn(store->windowIdentityMap());
  EXPECT_TRUE(std::ranges::includes(liveNumbers(), afterRestart));
  EXPECT_NE(afterRestart, beforeRestart);
  auto saved = decodeWindowIdentityMap(*platform_.files->readFile(store->windowMapURL()));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(*saved, store->windowIdentityMap());

  world([](sim::World& w) {
    w.windowListAvailable = false;
    std::erase_if(w.statusItems, [](const sim::SimStatusItem& item) {
      return item.spec.windowTitle != "WrenfoldHiddenSpacerItem";
    });
  });
  store->scanMenuBar(false);
  EXPECT_EQ(numbersIn(store->windowIdentityMap()), afterRestart);
}

TEST_F(StoreScanTest, StartupScansComeAtTheirTimesAndNeverOutliveTheStore) {
  // The first comes as soon as the launch that made the store returns to the queue.
  auto store = WrenfoldStore::create(platform_);
  EXPECT_THAT(store->items(), IsEmpty());
  time_->advance(Seconds(0.001));
  EXPECT_THAT(store->items(), Not(IsEmpty()));

  auto released = WrenfoldStore::create(platform_);
  released.reset();
  time_->advance(Seconds(3));
  EXPECT_EQ(time_->pendingCount(), 0u);
}

}  // namespace
}  // namespace wrenfold

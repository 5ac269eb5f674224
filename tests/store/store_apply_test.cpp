#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/sim/files/sim_preferences.h"
#include "platform/sim/window_server/menu_bar_layout.h"
#include "store/display_ordering.h"
#include "store/wrenfold_store.h"
#include "support/simulated_mac_fixture.h"
#include "system/menu_bar_arranger.h"
#include "system/own_status_items.h"

namespace wrenfold {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAreArray;
using ::testing::Gt;
using ::testing::IsEmpty;
using ::testing::Lt;
using ::testing::MatchesRegex;
using ::testing::Not;
using ::testing::SizeIs;

constexpr char kHiddenKey[] = "com.apple.controlcenter::Bluetooth";
constexpr char kConfigDirectory[] = "/Users/ivarrow/.config/wrenfold";
// On the default laptop the two items right behind the notch would fit once Bluetooth is hidden,
// but no drag reaches them there; every full apply says so.
class StoreApplyTest : public testing::SimulatedMacFixture {
 protected:
  void SetUp() override {
    startMac();
    ownItem_ = createOwnStatusItem(*platform_.statusBar, {});
    spacer_ = createSpacer(*platform_.statusBar);
  }

  // Starts the store on a configuration that hides one item and lets every start-up step,
  // including the enforcement of the hidden set, run to its end.
  std::shared_ptr<WrenfoldStore> startStoreHiding(const std::string& extraConfig = "") {
    platform_.files->createDirectories(kConfigDirectory);
    platform_.files->writeFileAtomically(std::string(kConfigDirectory) + "/config.json",
                                         std::string(R"({"schemaVersion":4,"hiddenKeys":[")") +
                                             kHiddenKey +
                                             R"("],"presetCustomHidden":{"studio-my-apps":[")" +
                                             kHiddenKey + R"("]})" + extraConfig + "}");
    auto store = WrenfoldStore::create(platform_);
    store->adoptSpacerStatusItem(spacer_);
    EXPECT_TRUE(time_->runUntilIdle());
    return store;
  }

  sim::SimStatusItem worldItem(std::uint32_t windowNumber) {
    return world([&](const sim::World& w) {
      return *std::ranges::find(w.statusItems, windowNumber, &sim::SimStatusItem::windowNumber);
    });
  }
  sim::SimStatusItem worldSpacer() {
    return world([](const sim::World& w) {
      return *std::ranges::find(
          w.statusItems, std::optional<std::string>(kSpacerAutosaveName),
          [](const sim::SimStatusItem& item) { return item.spec.windowTitle; });
    });
  }
  std::uint32_t windowOf(const WrenfoldStore& store, const std::string& id) {
    auto found =
        std::ranges::find(store.items(), id, [](const MenuBarItemRecord& r) { return r->id; });
    return found == store.items().end() ? 0 : (*found)->windowID;
  }
  // The movable items the world shows right of the spacer, right to left.
  std::vector<std::uint32_t> visibleMovableRightToLeft() {
    return world([](const sim::World& w) {
      auto spacer =
          std::ranges::find(w.statusItems, std::optional<std::string>(kSpacerAutosaveName),
                            [](const sim::SimStatusItem& item) { return item.spec.windowTitle; });
      std::vector<sim::SimStatusItem> shown;
      for (const auto& item : w.statusItems) {
        if (item.onScreen && !item.fixedRight && !item.createdByProgram && item.x > spacer->x) {
          shown.push_back(item);
        }
      }
      std::ranges::sort(shown, std::greater<>{}, &sim::SimStatusItem::x);
      std::vector<std::uint32_t> numbers;
      for (const auto& item : shown) numbers.push_back(item.windowNumber);
      return numbers;
    });
  }
  std::size_t dragCount() {
    return world([](const sim::World& w) {
      return std::ranges::count(w.events, std::string("drag"), &sim::SimEvent::kind);
    });
  }

  std::shared_ptr<StatusItem> ownItem_;
  std::shared_ptr<StatusItem> spacer_;
};

TEST_F(StoreApplyTest, StartupSyncPushesTheHiddenItemOffScreenWithoutReordering) {
  std::vector<std::uint32_t> before = visibleMovableRightToLeft();
  auto store = startStoreHiding(R"(,"orderedKeys":["com.ilsen.displays::main"])");

  const std::uint32_t hiddenWindow = windowOf(*store, kHiddenKey);
  ASSERT_NE(hiddenWindow, 0u);
  EXPECT_FALSE(worldItem(hiddenWindow).onScreen);
  std::erase(before, hiddenWindow);
  EXPECT_THAT(visibleMovableRightToLeft(), ElementsAreArray(before));
  EXPECT_EQ(worldSpacer().spec.length, 10000.0);
  EXPECT_THAT(store->statusMessage(),
              MatchesRegex("Synced macOS Menu Bar: 1 hidden item\\(s\\) pushed off-screen "
                           "\\(saved [0-9]+ pt\\)!"));
  EXPECT_FALSE(store->isReordering());
}

TEST_F(StoreApplyTest, FullApplyPutsTheVisibleItemsInTargetOrderAndReturnsThePointer) {
  auto store = startStoreHiding();
  // The preset's apps behind the notch included: the apply reaches them there.
  std::vector<std::uint32_t> target;
  for (const MenuBarItemRecord& item :
       arrangementOrder(store->items(), store->config().orderedKeys, store->hiddenItemIds())) {
    target.push_back(item->windowID);
  }
  // Someone swaps Wi-Fi and Sound by hand behind the store's back.
  world([](sim::World& w) {
    auto titled = [&](const char* title) {
      return std::ranges::find(
          w.statusItems, std::optional<std::string>(title),
          [](const sim::SimStatusItem& item) { return item.spec.windowTitle; });
    };
    std::iter_swap(titled("WiFi"), titled("Sound"));
    sim::layOutMenuBar(w);
  });
  ASSERT_THAT(visibleMovableRightToLeft(), ::testing::Not(ElementsAreArray(target)));
  const Point pointer = world([](const sim::World& w) { return w.cursor; });

  store->applyTargetPresentationToSystemMenuBar(false);
  EXPECT_TRUE(store->isReordering());
  EXPECT_EQ(store->statusMessage(),
            "Applying & saving '" + store->activePreset().name + "' to macOS Menu Bar...");
  ASSERT_TRUE(time_->runUntilIdle());

  EXPECT_FALSE(worldItem(windowOf(*store, kHiddenKey)).onScreen);
  // The target order from the right for as far as the room right of the notch goes.
  const std::vector<std::uint32_t> shown = visibleMovableRightToLeft();
  ASSERT_THAT(shown, SizeIs(AllOf(Gt(0u), Lt(target.size()))));
  EXPECT_THAT(shown, ElementsAreArray(target.begin(), target.begin() + shown.size()));
  const sim::SimStatusItem spacer = worldSpacer();
  EXPECT_EQ(spacer.spec.length, 10000.0);
  for (std::uint32_t window : shown) EXPECT_GT(worldItem(window).x, spacer.x);
  auto position = world([](const sim::World& w) {
    return w.preferences.at(sim::kOwnPreferencesDomain)
        .at("NSStatusItem Preferred Position WrenfoldHiddenSpacerItem");
  });
  ASSERT_TRUE(std::holds_alternative<double>(position));
  EXPECT_GE(std::get<double>(position), 200.0);
  EXPECT_EQ(world([](const sim::World& w) { return w.cursor; }), pointer);
  EXPECT_THAT(store->statusMessage(),
              MatchesRegex("Applied & saved to preset '.+': [1-9][0-9]* icon\\(s\\) synced, 1 "
                           "hidden off-screen! · " +
                           std::to_string(target.size() - shown.size()) +
                           " item\\(s\\) do not fit right of the notch: .+"));
  // The studio lists the same items behind the notch.
  EXPECT_EQ(store->behindNotchItems().size(), target.size() - shown.size());
  EXPECT_FALSE(store->isReordering());
}

TEST_F(StoreApplyTest, ASecondApplyWhileOneRunsChangesNothing) {
  auto store = startStoreHiding();
  store->applyTargetPresentationToSystemMenuBar(false);
  const std::string message = store->statusMessage();
  int notifications = 0;
  store->subscribe([&](const StoreChanges&) { ++notifications; });

  store->applyTargetPresentationToSystemMenuBar(true);

  EXPECT_EQ(notifications, 0);
  EXPECT_EQ(store->statusMessage(), message);
  ASSERT_TRUE(time_->runUntilIdle());
  EXPECT_THAT(store->statusMessage(), ::testing::StartsWith("Applied & saved to preset"));
}

TEST_F(StoreApplyTest, AnApplyWithNothingToMoveLeavesThePointerAlone) {
  auto store = startStoreHiding();
  store->applyTargetPresentationToSystemMenuBar(false);
  ASSERT_TRUE(time_->runUntilIdle());
  const std::size_t drags = dragCount();
  const std::size_t warps = eventDetails("cursor-warp").size();

  store->applyTargetPresentationToSystemMenuBar(false);
  ASSERT_TRUE(time_->runUntilIdle());

  EXPECT_EQ(dragCount(), drags);
  EXPECT_EQ(eventDetails("cursor-warp").size(), warps);
}

TEST_F(StoreApplyTest, AnItemPinnedFromBehindTheNotchTakesTheRightmostSlot) {
  auto store = startStoreHiding();
  ASSERT_THAT(store->behindNotchItems(), Not(IsEmpty()));
  const MenuBarItemRecord behind = store->behindNotchItems().back();

  store->moveItemToRightmostSlot(behind);
  store->applyTargetPresentationToSystemMenuBar(false);
  ASSERT_TRUE(time_->runUntilIdle());

  EXPECT_EQ(visibleMovableRightToLeft().front(), behind->windowID);
  EXPECT_TRUE(std::ranges::none_of(store->behindNotchItems(), [&](const MenuBarItemRecord& item) {
    return item->id == behind->id;
  }));
}

TEST_F(StoreApplyTest, WithoutTrustNothingMovesAndTheArrangementIsSaved) {
  world([](sim::World& w) {
    w.accessibilityTrusted = false;
    w.trustPromptGrants = false;
  });
  auto store = startStoreHiding();
  const std::size_t dragsAtStart = dragCount();
  platform_.files->writeFileAtomically(store->configURL(), "{}");

  store->applyTargetPresentationToSystemMenuBar(false);
  ASSERT_TRUE(time_->runUntilIdle());

  EXPECT_EQ(dragCount(), dragsAtStart);
  EXPECT_EQ(dragsAtStart, 0u);
  EXPECT_THAT(*platform_.files->readFile(store->configURL()), ::testing::HasSubstr(kHiddenKey));
  EXPECT_EQ(store->statusMessage(),
            "Saved preset layout! Grant Accessibility permission to physically reorder macOS "
            "Menu Bar icons.");
  EXPECT_FALSE(store->isReordering());
}

// Records every posted event and how long the poster slept before it.
class RecordingInput final : public SyntheticInput {
 public:
  RecordingInput(std::shared_ptr<SyntheticInput> inner, std::shared_ptr<Clock> clock)
      : inner_(std::move(inner)), clock_(std::move(clock)) {}
  std::optional<InputEvent> createMouseEvent(EventSource source, InputEventType type,
                                             Point location) override {
    return inner_->createMouseEvent(source, type, location);
  }
  std::optional<InputEvent> createKeyboardEvent(EventSource source, std::uint16_t keyCode,
                                                bool keyDown) override {
    return inner_->createKeyboardEvent(source, keyCode, keyDown);
  }
  void post(const InputEvent& event) override {
    posted.push_back({event, clock_->now()});
    inner_->post(event);
  }
  void postToWindow(InputEvent event, std::uint32_t windowNumber, std::int32_t ownerPid) override {
    inner_->postToWindow(std::move(event), windowNumber, ownerPid);
  }
  std::optional<Point> currentPointerLocation() override {
    return inner_->currentPointerLocation();
  }
  void warpCursor(Point location) override { inner_->warpCursor(location); }

  std::vector<std::pair<InputEvent, Seconds>> posted;

 private:
  std::shared_ptr<SyntheticInput> inner_;
  std::shared_ptr<Clock> clock_;
};

TEST_F(StoreApplyTest, OneCommandDragPostsTheWholeSequenceAndMovesTheItem) {
  auto store = startStoreHiding();
  const std::uint32_t window = windowOf(*store, "com.apple.controlcenter::Battery");
  const sim::SimStatusItem item = worldItem(window);
  auto recorder = std::make_shared<RecordingInput>(platform_.input, platform_.clock);
  Platform recorded = platform_;
  recorded.input = recorder;
  const std::size_t dragsBefore = dragCount();
  const Point from{item.x + item.spec.length / 2, 14};
  const Point to{from.x - 150, 14};
  const Seconds start = platform_.clock->now();

  performHardwareCommandDrag(recorded, from, to);

  using T = InputEventType;
  const std::uint64_t cmd = kEventFlagMaskCommand;
  std::vector<std::pair<T, std::uint64_t>> kinds;
  std::vector<double> offsetsMs;
  for (const auto& [event, at] : recorder->posted) {
    kinds.emplace_back(event.type, event.flags);
    offsetsMs.push_back(std::round((at - start).count() * 1000));
  }
  std::vector<std::pair<T, std::uint64_t>> expectedKinds{
      {T::keyDown, cmd}, {T::mouseMoved, cmd}, {T::leftMouseDown, cmd}};
  for (int step = 0; step < 8; ++step) expectedKinds.emplace_back(T::leftMouseDragged, cmd);
  expectedKinds.emplace_back(T::leftMouseUp, cmd);
  expectedKinds.emplace_back(T::keyUp, 0);
  EXPECT_THAT(kinds, ElementsAreArray(expectedKinds));
  EXPECT_THAT(offsetsMs, ElementsAreArray({0., 22., 44., 134., 147., 160., 173., 186., 199., 212.,
                                           225., 298., 313.}));
  EXPECT_EQ(recorder->posted[0].first.keyCode, kVirtualKeyCommand);
  EXPECT_EQ(recorder->posted[3].first.location, (Point{from.x - 150.0 / 8, 14}));
  EXPECT_EQ(recorder->posted[10].first.location, to);
  EXPECT_EQ(recorder->posted[11].first.location, to);
  EXPECT_NEAR((platform_.clock->now() - start).count(), 0.313, 1e-6);
  EXPECT_EQ(dragCount(), dragsBefore + 1);
  EXPECT_LT(worldItem(window).x, item.x);
  EXPECT_FALSE(world([](const sim::World& w) { return w.commandKeyDown || w.heldItem; }));
}

TEST_F(StoreApplyTest, WithoutTrustTheStartupCheckOnlyResizesAndRescansLater) {
  world([](sim::World& w) { w.accessibilityTrusted = false; });
  platform_.files->createDirectories(kConfigDirectory);
  platform_.files->writeFileAtomically(
      std::string(kConfigDirectory) + "/config.json",
      std::string(R"({"schemaVersion":4,"hiddenKeys":[")") + kHiddenKey +
          R"("],"presetCustomHidden":{"studio-my-apps":[")" + kHiddenKey + R"("]}})");
  auto store = WrenfoldStore::create(platform_);
  store->adoptSpacerStatusItem(spacer_);
  time_->advance(Seconds(0.56));
  EXPECT_EQ(worldSpacer().spec.length, 10000.0);
  int notifications = 0;
  store->subscribe([&](const StoreChanges&) { ++notifications; });

  time_->advance(Seconds(0.2));
  EXPECT_EQ(notifications, 0);
  time_->advance(Seconds(0.02));
  EXPECT_GT(notifications, 0);
  ASSERT_TRUE(time_->runUntilIdle());
  EXPECT_EQ(dragCount(), 0u);
}

}  // namespace
}  // namespace wrenfold

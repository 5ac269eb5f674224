#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "laptop_store_fixture.h"
#include "model/item_labels.h"
#include "store/hidden_rules.h"
#include "store/wrenfold_store.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr const char* kMidiBridge = "com.noteweir.midi-bridge::main";
constexpr const char* kAccessibilityPane =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility";

// The simulated input, remembering every event posted through it.
class RecordingInput : public SyntheticInput {
 public:
  explicit RecordingInput(std::shared_ptr<SyntheticInput> inner) : inner_(std::move(inner)) {}
  std::optional<InputEvent> createMouseEvent(EventSource source, InputEventType type,
                                             Point location) override {
    sources.push_back(source);
    return inner_->createMouseEvent(source, type, location);
  }
  std::optional<InputEvent> createKeyboardEvent(EventSource source, std::uint16_t keyCode,
                                                bool keyDown) override {
    return inner_->createKeyboardEvent(source, keyCode, keyDown);
  }
  void post(const InputEvent& event) override {
    posted.push_back(event);
    inner_->post(event);
  }
  void postToWindow(InputEvent event, std::uint32_t windowNumber, std::int32_t ownerPid) override {
    inner_->postToWindow(std::move(event), windowNumber, ownerPid);
  }
  std::optional<Point> currentPointerLocation() override {
    return inner_->currentPointerLocation();
  }
  void warpCursor(Point location) override { inner_->warpCursor(location); }

  std::vector<EventSource> sources;
  std::vector<InputEvent> posted;

 private:
  std::shared_ptr<SyntheticInput> inner_;
};

class StoreItemActionsTest : public testing::LaptopStoreFixture {
 protected:
  void SetUp() override {
    LaptopStoreFixture::SetUp();
    input_ = std::make_shared<RecordingInput>(platform_.input);
    platform_.input = input_;
    // Nothing hidden, so the start-up leaves the bar as the scenario laid it out.
    store_ =
        startStoreWithConfig(R"({"schemaVersion":4,"presetCustomHidden":{"studio-my-apps":[]}})");
    time_->advance(Seconds(10));
    ASSERT_EQ(time_->pendingCount(), 0u);
    // Watch only what the test does.
    input_->sources.clear();
    input_->posted.clear();
    world([](sim::World& w) { w.events.clear(); });
  }

  // An application's item that stands in the visible part of the bar, as a click needs.
  MenuBarItemRecord visibleAppItem() {
    auto found = std::ranges::find_if(store_->items(), [&](const MenuBarItemRecord& r) {
      return r->x > 0 && !r->isBehindNotchOrOffscreen && !r->isSystemControlCenter &&
             !isFixedRightSystemItem(r);
    });
    EXPECT_NE(found, store_->items().end());
    return found == store_->items().end() ? MenuBarItemRecord(MenuBarItemFields{}) : *found;
  }

  static MenuBarItemRecord withoutElement(const MenuBarItemRecord& record) {
    MenuBarItemFields fields = record.fields();
    fields.axElement.reset();
    return MenuBarItemRecord(fields);
  }

  void setItemY(std::uint32_t windowNumber, double y) {
    world([&](sim::World& w) {
      for (sim::SimStatusItem& item : w.statusItems) {
        if (item.windowNumber == windowNumber) item.y = y;
      }
    });
  }

  std::shared_ptr<RecordingInput> input_;
  std::shared_ptr<WrenfoldStore> store_;
};

TEST_F(StoreItemActionsTest, QuittingAModuleOrAnItemWithoutProcessDoesNothing) {
  MenuBarItemFields noProcess = item(*store_, kMidiBridge).fields();
  noProcess.pid = 0;

  store_->itemActions().quitMenuBarApp(item(*store_, "com.apple.controlcenter::WiFi"));
  store_->itemActions().quitMenuBarApp(MenuBarItemRecord(noProcess));

  EXPECT_EQ(store_->statusMessage(), kInitialStatusMessage);
  EXPECT_THAT(eventsOfKind("quit"), IsEmpty());
  EXPECT_THAT(eventsOfKind("terminate-ignored"), IsEmpty());
}

TEST_F(StoreItemActionsTest, AQuitAppLeavesTheListAtTheRescanAfterwards) {
  store_->itemActions().quitMenuBarApp(item(*store_, kMidiBridge));

  EXPECT_EQ(store_->statusMessage(), "Quit Noteweir MIDI Bridge to remove it from the menu bar");
  EXPECT_THAT(eventsOfKind("quit"), SizeIs(1));
  time_->advance(Seconds(0.7));
  EXPECT_THAT(idsOf(store_->items()), ::testing::Contains(kMidiBridge));
  time_->advance(Seconds(0.2));
  EXPECT_THAT(idsOf(store_->items()), ::testing::Not(::testing::Contains(kMidiBridge)));
}

TEST_F(StoreItemActionsTest, AnAppThatIgnoresTheRequestStays) {
  const MenuBarItemRecord midi = item(*store_, kMidiBridge);
  world([&](sim::World& w) {
    for (sim::SimApplication& process : w.applications) {
      if (process.pid == midi->pid) process.app.onTerminate = sim::TerminateBehavior::ignores;
    }
  });

  store_->itemActions().quitMenuBarApp(midi);
  time_->advance(Seconds(1));

  EXPECT_THAT(eventsOfKind("terminate-ignored"), SizeIs(1));
  EXPECT_THAT(idsOf(store_->items()), ::testing::Contains(kMidiBridge));
}

TEST_F(StoreItemActionsTest, TriggeringPressesTheElementFirst) {
  store_->itemActions().triggerMenuBarItem(item(*store_, kMidiBridge));

  auto opened = eventsOfKind("menu-opened");
  ASSERT_THAT(opened, SizeIs(1));
  EXPECT_EQ(opened[0].detail.back(), "press");
  EXPECT_THAT(input_->posted, IsEmpty());
  EXPECT_EQ(store_->statusMessage(), "Opened Noteweir MIDI Bridge menu");
}

TEST_F(StoreItemActionsTest, AnItemWithoutElementIsClickedAtItsLiveFrame) {
  const MenuBarItemRecord visible = withoutElement(visibleAppItem());

  store_->itemActions().triggerMenuBarItem(visible);

  auto opened = eventsOfKind("menu-opened");
  ASSERT_THAT(opened, SizeIs(1));
  EXPECT_EQ(opened[0].detail.back(), "click");
  ASSERT_THAT(input_->posted, SizeIs(2));
  EXPECT_EQ(input_->posted[0].type, InputEventType::leftMouseDown);
  EXPECT_EQ(input_->posted[1].type, InputEventType::leftMouseUp);
  EXPECT_EQ(input_->posted[0].flags, 0u);
  EXPECT_THAT(input_->sources, ElementsAre(EventSource::none, EventSource::none));
  EXPECT_EQ(store_->statusMessage(), "Clicked " + displayLabel(visible) + " on menu bar (x=" +
                                         std::to_string(static_cast<int>(visible->x)) + ")");
}

TEST_F(StoreItemActionsTest, TheClickIsNeverAboveTwelvePoints) {
  const MenuBarItemRecord visible = withoutElement(visibleAppItem());
  // A thin bar puts the frame's centre at 11 points.
  world([](sim::World& w) { w.screen.menuBarHeight = 10; });
  setItemY(visible->windowID, 0);

  store_->itemActions().triggerMenuBarItem(visible);

  ASSERT_THAT(input_->posted, SizeIs(2));
  EXPECT_EQ(input_->posted[0].location.y, 12.0);
  EXPECT_EQ(input_->posted[1].location, input_->posted[0].location);
}

TEST_F(StoreItemActionsTest, AnItemBelowTheMenuBarActivatesItsApplicationInstead) {
  const MenuBarItemRecord midi = withoutElement(item(*store_, kMidiBridge));
  setItemY(midi->windowID, 40.5);

  store_->itemActions().triggerMenuBarItem(midi);

  EXPECT_THAT(input_->posted, IsEmpty());
  auto activated = eventsOfKind("activate");
  ASSERT_THAT(activated, SizeIs(1));
  EXPECT_THAT(activated[0].detail, ElementsAre(std::to_string(midi->pid), "0"));
  EXPECT_EQ(store_->statusMessage(), "Activated " + midi->appName);
}

TEST_F(StoreItemActionsTest, PromptingOpensThePaneWhateverTheAnswer) {
  store_->itemActions().promptAccessibility();
  EXPECT_TRUE(store_->axTrusted());

  world([](sim::World& w) { w.accessibilityTrusted = false; });
  store_->itemActions().promptAccessibility();
  EXPECT_FALSE(store_->axTrusted());

  auto opened = eventsOfKind("open-url");
  ASSERT_THAT(opened, SizeIs(2));
  for (const sim::SimEvent& event : opened)
    EXPECT_THAT(event.detail, ElementsAre(kAccessibilityPane));
}

TEST_F(StoreItemActionsTest, OnlyAWellFormedSettingsURLIsOpened) {
  for (const char* invalid : {"", "Privacy_Accessibility", "x-apple.systempreferences:a pane",
                              "x-apple.systempreferences:100%", ":no-scheme"}) {
    store_->itemActions().openSystemSettingsPane(invalid);
  }
  EXPECT_THAT(eventsOfKind("open-url"), IsEmpty());
  EXPECT_EQ(store_->statusMessage(), kInitialStatusMessage);

  store_->itemActions().openSystemSettingsPane(
      "x-apple.systempreferences:com.apple.LoginItems-Settings.extension");
  EXPECT_THAT(eventsOfKind("open-url"), SizeIs(1));
  EXPECT_EQ(store_->statusMessage(), "Opened System Settings");
}

}  // namespace
}  // namespace wrenfold

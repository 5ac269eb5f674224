#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "model/item_labels.h"
#include "shell/core/pinned_items.h"
#include "shell/core/program_launch.h"
#include "support/simulated_mac_fixture.h"
#include "ui/floating_bar/floating_bar_controller.h"
#include "ui/floating_bar/floating_bar_view.h"
#include "ui/floating_bar/floating_panel.h"
#include "ui/item_badge.h"

namespace wrenfold {
namespace {

using ::testing::UnorderedElementsAreArray;

constexpr char kConfigDirectory[] = "/Users/ivarrow/.config/wrenfold";
constexpr char kConfigPath[] = "/Users/ivarrow/.config/wrenfold/config.json";

// Two ordinary applications, and one of the user's own when asked for.
std::string toolsScenario(bool withOwnApp) {
  const std::string ownApp = withOwnApp ? R"(, {"bundlePath": "/Applications/Ledgerline.app",
      "bundleId": "com.ilsen.ledgerline", "name": "Ledgerline", "statusItems": [
      {"windowTitle": "Ledger", "autosaveName": "Ledger"}]})"
                                        : "";
  const std::string ownRunning =
      withOwnApp ? R"(, {"pid": 630, "app": "com.ilsen.ledgerline"})" : "";
  const std::string ownItem = withOwnApp ? R"(, {"owner": 630, "item": "Ledger"})" : "";
  return R"({
  "screen": {"width": 1400, "notch": null, "appMenusEndX": 300},
  "accessibility": {"trusted": true}, "programPid": 700,
  "installedApps": [{"bundlePath": "/Applications/Tool.app", "bundleId": "com.example.tool",
    "name": "Tool", "statusItems": [{"windowTitle": "One", "autosaveName": "One"},
                                    {"windowTitle": "Two", "autosaveName": "Two"}]},
    {"bundlePath": "/Applications/Pad.app", "bundleId": "com.example.pad", "name": "Pad",
     "statusItems": [{"windowTitle": "Main", "autosaveName": "Main"}]})" +
         ownApp + R"(],
  "applications": [{"pid": 610, "app": "com.example.tool"}, {"pid": 620, "app": "com.example.pad"})" +
         ownRunning + R"(],
  "statusItems": [{"owner": 610, "item": "One"}, {"owner": 610, "item": "Two"},
                  {"owner": 620, "item": "Main"})" +
         ownItem + "]}";
}

std::vector<std::string> idsOf(const std::vector<MenuBarItemRecord>& items) {
  std::vector<std::string> ids;
  for (const MenuBarItemRecord& item : items) ids.push_back(item->id);
  return ids;
}

// The floating bar over the default laptop in virtual time, drawn offscreen.
class FloatingBarTest : public testing::SimulatedMacFixture {
 protected:
  void TearDown() override {
    bar_.reset();
    store_.reset();
    time_->runUntilIdle();
  }

  void pin(const std::string& pinnedKeysJson) {
    platform_.files->createDirectories(kConfigDirectory);
    platform_.files->writeFileAtomically(
        kConfigPath, R"({"schemaVersion":4,"pinnedKeys":)" + pinnedKeysJson + "}");
  }
  // The program as the application starts it, with its own item in the menu bar.
  void launch() {
    startMac();
    store_ = launchProgram(platform_, [](MouseButton) {}).store;
    time_->runUntilIdle();
  }
  // A store over the Mac whose menu bar holds no item of the program.
  void scanWithoutProgram() {
    store_ = WrenfoldStore::create(platform_);
    store_->scanMenuBar(true);
    time_->runUntilIdle();
  }
  FloatingBarView& showBar() {
    bar_ = std::make_unique<FloatingBarController>();
    bar_->showOrUpdate(store_);
    return *bar_->stripView();
  }

  std::shared_ptr<WrenfoldStore> store_;
  std::unique_ptr<FloatingBarController> bar_;
};

TEST_F(FloatingBarTest, ShowsItemsPinnedByKeyOrBundleAndTheUsersOwnAppsWhetherPinnedOrNot) {
  const struct {
    const char* name;
    bool withOwnApp;
    const char* pinnedKeys;
    std::vector<std::string> shown;
  } cases[] = {
      {"nothing pinned, no own app", false, R"(["no.such::item"])", {}},
      {"pinned by key and by bundle",
       false,
       R"(["com.example.tool::item-1", "com.example.pad"])",
       {"com.example.pad::item-0", "com.example.tool::item-1"}},
      {"an own app, not pinned", true, R"(["no.such::item"])", {"com.ilsen.ledgerline::item-0"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    startMacOnEmptyDisk(toolsScenario(row.withOwnApp));
    pin(row.pinnedKeys);
    scanWithoutProgram();
    EXPECT_THAT(idsOf(pinnedItems(*store_)), UnorderedElementsAreArray(row.shown));
    FloatingBarView& strip = showBar();
    EXPECT_EQ(strip.badges().size(), row.shown.size());
    EXPECT_TRUE(strip.closeButton()->isVisibleTo(&strip));
    EXPECT_EQ(strip.closeButton()->toolTip(), "Hide floating bar");
  }
}

TEST_F(FloatingBarTest, BadgesOpenTheirItemsMenuAndFollowTheStore) {
  startMac(toolsScenario(false));
  pin(R"(["com.example.pad", "com.example.tool::item-0"])");
  scanWithoutProgram();
  FloatingBarView& strip = showBar();
  const std::vector<MenuBarItemRecord> shown = strip.pinnedItems();
  ASSERT_EQ(strip.badges().size(), 2u);

  QTest::mouseClick(strip.badges()[0], Qt::LeftButton);
  EXPECT_EQ(store_->statusMessage(), "Opened " + displayLabel(shown[0]) + " menu");

  store_->setSelectedItemId(shown[1]->id);
  QApplication::processEvents();
  ASSERT_EQ(strip.badges().size(), 2u);
  EXPECT_FALSE(static_cast<ItemBadge*>(strip.badges()[0])->isSelected());
  EXPECT_TRUE(static_cast<ItemBadge*>(strip.badges()[1])->isSelected());

  store_->itemActions().disableAutoStart(shown[0]);
  time_->runUntilIdle();
  QApplication::processEvents();
  EXPECT_EQ(strip.badges().size(), 1u);
}

TEST_F(FloatingBarTest, ThePanelFloatsWithoutFocusAndKeepsWhereItWasDraggedAcrossHiding) {
  launch();
  showBar();
  FloatingPanel* panel = bar_->panel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
  EXPECT_EQ(panel->size(), QSize(360, 34));
  const QRect visibleArea = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(panel->pos(), QPoint(visibleArea.right() + 1 - 372, visibleArea.top() + 4));
  for (Qt::WindowType flag : {Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint,
                              Qt::WindowDoesNotAcceptFocus, Qt::Tool}) {
    EXPECT_TRUE(panel->windowFlags().testFlag(flag)) << flag;
  }
  EXPECT_TRUE(panel->testAttribute(Qt::WA_ShowWithoutActivating));

  // A drag on the background, clear of the badges and the close button.
  const QPoint background(4, 17);
  QTest::mousePress(panel, Qt::LeftButton, {}, background);
  QTest::mouseMove(panel, background + QPoint(-40, 25));
  QTest::mouseRelease(panel, Qt::LeftButton, {}, background + QPoint(-40, 25));
  const QPoint dragged = panel->pos();
  EXPECT_NE(dragged, QPoint(visibleArea.right() + 1 - 372, visibleArea.top() + 4));

  QTest::mouseClick(bar_->stripView()->closeButton(), Qt::LeftButton);
  EXPECT_FALSE(bar_->isVisible());
  bar_->toggle(store_);
  EXPECT_TRUE(bar_->isVisible());
  EXPECT_EQ(bar_->panel(), panel);
  EXPECT_EQ(panel->pos(), dragged);
  bar_->toggle(store_);
  EXPECT_FALSE(bar_->isVisible());
}

}  // namespace
}  // namespace wrenfold

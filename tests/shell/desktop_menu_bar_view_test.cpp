#include "desktop/desktop_menu_bar_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

#include "platform/sim/window_server/menu_bar_layout.h"
#include "shell/app_delegate.h"
#include "support/simulated_mac_fixture.h"

namespace wrenfold {
namespace {

// The desktop window over the default laptop, with the shell running on it in virtual time.
class DesktopMenuBarViewTest : public testing::SimulatedMacFixture {
 protected:
  void SetUp() override {
    startMac();
    view_ = std::make_unique<DesktopMenuBarView>(mac_, platform_);
    delegate_ = std::make_unique<WrenfoldAppDelegate>(
        platform_, std::vector<std::string>{"wrenfold"}, UpdateSettings{.simulateOutOfDate = true},
        WrenfoldAppDelegate::Hooks{
            .quickMenuPosition = [this] { return view_->ownItemMenuPosition(); }});
    ASSERT_TRUE(delegate_->applicationDidFinishLaunching());
    time_->runUntilIdle();
    view_->show();
  }
  void TearDown() override {
    delegate_.reset();
    time_->runUntilIdle();
  }

  sim::SimStatusItem itemTitled(const std::string& title) {
    return world([&](const sim::World& w) {
      return *std::ranges::find_if(w.statusItems, [&](const sim::SimStatusItem& item) {
        return item.spec.windowTitle == title;
      });
    });
  }
  QPoint middleOf(const sim::SimStatusItem& item) {
    return QPoint(static_cast<int>(item.x + sim::statusItemWidth(item) / 2), 14);
  }

  std::unique_ptr<DesktopMenuBarView> view_;
  std::unique_ptr<WrenfoldAppDelegate> delegate_;
};

TEST_F(DesktopMenuBarViewTest, ACommandDragByHandMovesTheIconAndTheNextScanSeesIt) {
  const sim::SimStatusItem sound = itemTitled("Sound");
  const sim::SimStatusItem battery = itemTitled("Battery");
  ASSERT_LT(sound.x, battery.x);
  QTest::mousePress(view_.get(), Qt::LeftButton, Qt::ControlModifier, middleOf(sound));
  QTest::mouseMove(view_.get(), middleOf(battery) + QPoint(10, 0));
  QTest::mouseRelease(view_.get(), Qt::LeftButton, Qt::ControlModifier,
                      middleOf(battery) + QPoint(10, 0));
  EXPECT_GT(itemTitled("Sound").x, itemTitled("Battery").x);

  delegate_->store()->scanMenuBar(false);
  const auto& order = delegate_->store()->liveRightToLeftIds();
  const auto position = [&](const std::string& id) {
    return std::ranges::find(order, id) - order.begin();
  };
  EXPECT_LT(position("com.apple.controlcenter::Sound"),
            position("com.apple.controlcenter::Battery"));
}

TEST_F(DesktopMenuBarViewTest, APlainDragMovesNothing) {
  const double soundX = itemTitled("Sound").x;
  QTest::mousePress(view_.get(), Qt::LeftButton, Qt::NoModifier, middleOf(itemTitled("Sound")));
  QTest::mouseRelease(view_.get(), Qt::LeftButton, Qt::NoModifier, QPoint(1300, 14));
  EXPECT_EQ(itemTitled("Sound").x, soundX);
}

TEST_F(DesktopMenuBarViewTest, ClickingTheProgramsItemOpensTheStudioOrTheQuickMenu) {
  const QPoint ownItem = middleOf(itemTitled("WrenfoldStatusItem"));
  QTest::mouseClick(view_.get(), Qt::LeftButton, Qt::NoModifier, ownItem);
  time_->runUntilIdle();
  ASSERT_NE(delegate_->studioWindow(), nullptr);
  EXPECT_TRUE(delegate_->studioWindow()->isVisible());

  QStringList menuTitles;
  QPoint menuAt;
  QTimer::singleShot(0, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* action : menu->actions()) menuTitles << action->text();
      menuAt = menu->pos();
      menu->close();
    }
  });
  QTest::mouseClick(view_.get(), Qt::RightButton, Qt::NoModifier, ownItem);
  time_->runUntilIdle();
  ASSERT_FALSE(menuTitles.isEmpty());
  EXPECT_EQ(menuTitles.front(), "Open Wrenfold Studio Window");
  EXPECT_EQ(menuTitles.back(), "Quit Wrenfold");
  // Drops from the menu bar; the screen may push it sideways to fit.
  EXPECT_EQ(menuAt.y(), view_->ownItemMenuPosition().y());
}

TEST_F(DesktopMenuBarViewTest, TheBarIsDrawnAtOneToOneWithTheNotch) {
  EXPECT_EQ(view_->size(), QSize(1512, 37 + DesktopMenuBarView::kDesktopBelowMenuBar));
  const QImage picture = view_->grab().toImage();
  EXPECT_EQ(picture.pixelColor(756, 5), QColor(Qt::black));
  const QColor bar(236, 236, 236);
  const auto inkedWithin = [&](int fromX, int toX) {
    int inked = 0;
    for (int x = fromX; x < toX; ++x) {
      for (int y = 0; y < 37; ++y) inked += picture.pixelColor(x, y) != bar;
    }
    return inked;
  };
  const sim::SimStatusItem wifi = itemTitled("WiFi");
  EXPECT_GT(
      inkedWithin(static_cast<int>(wifi.x), static_cast<int>(wifi.x + sim::statusItemWidth(wifi))),
      20);
  // The frontmost application's menus, left of the notch.
  EXPECT_GT(inkedWithin(16, 300), 200);
}

// Notes the area of each paint the view is asked for.
class PaintedAreas : public QObject {
 public:
  QRegion painted;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

TEST_F(DesktopMenuBarViewTest, AMinutePassingRedrawsTheClockAlone) {
  QTest::qWait(50);
  PaintedAreas areas;
  view_->installEventFilter(&areas);
  time_->advance(Seconds(60));
  // A change that leaves the bar as it was: the view looks again and finds only the time moved.
  world([](sim::World&) {});
  QTest::qWait(50);
  const sim::SimStatusItem clock = itemTitled("Clock");
  const QRect clockFace = QRectF(clock.x, 0, sim::statusItemWidth(clock), 37).toAlignedRect();
  ASSERT_FALSE(areas.painted.isEmpty());
  EXPECT_EQ(areas.painted.boundingRect(), clockFace);
}

// The desktop's right-click menu plugs the Mac into another display: the world, the view and
// the program running on it all follow, and the program's tied preset is applied there.
TEST_F(DesktopMenuBarViewTest, TheDesktopMenuPlugsTheMacIntoAnotherDisplay) {
  WrenfoldStore& store = *delegate_->store();
  store.tiePresetToCurrentDisplay("teaching-clean");
  const std::unique_ptr<QMenu> menu = view_->buildScreenMenu();
  QAction* laptop = nullptr;
  QAction* display = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text().contains(QStringLiteral("1512 × 982"))) laptop = action;
    if (action->text() == QStringLiteral("Display, 1920 × 1080")) display = action;
  }
  ASSERT_TRUE(laptop && display);
  EXPECT_TRUE(laptop->isChecked());
  EXPECT_FALSE(display->isChecked());

  display->trigger();
  EXPECT_EQ(world([](const sim::World& w) { return w.screen.width; }), 1920);
  EXPECT_EQ(view_->width(), 1920);
  time_->runUntilIdle();
  EXPECT_EQ(store.currentDisplay(), (DisplayKind{1920, 1080, false}));
  EXPECT_NE(store.statusMessage().find("no preset is tied to it"), std::string::npos)
      << store.statusMessage();

  laptop->trigger();
  time_->runUntilIdle();
  EXPECT_EQ(store.config().activePresetId, "teaching-clean");
  EXPECT_TRUE(store.lastArrangementReached()) << store.statusMessage();
}

}  // namespace
}  // namespace wrenfold

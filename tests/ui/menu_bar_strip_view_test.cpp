#include "ui/menu_bar_strip_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTest>
#include <string>
#include <vector>

#include "model/item_labels.h"
#include "store/hidden_rules.h"
#include "studio_fixture.h"
#include "ui/menu_bar_item_context_menu_content.h"
#include "ui/strip_cell_view.h"

namespace wrenfold {
namespace {

constexpr double kCellMiddleY =
    MenuBarStripView::kContainerTop + MenuBarStripView::kContainerHeight / 2;

// The strip over the default laptop, driven by mouse events with fractional positions, as a
// trackpad delivers them.
class StripViewTest : public testing::StudioFixture {
 protected:
  void SetUp() override {
    StudioFixture::SetUp();
    strip_ = std::make_unique<MenuBarStripView>(program_.store, studio_);
    strip_->resize(1200, strip_->sizeHint().height());
    strip_->show();
    strip_->finishAnimations();
  }
  void TearDown() override {
    if (held_) release(lastPosition_);
    StudioFixture::TearDown();
  }
  void destroyViews() override { strip_.reset(); }

  void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, strip_->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(strip_.get(), &event);
    lastPosition_ = at;
  }
  void press(QPointF at) {
    held_ = true;
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  }
  void moveTo(QPointF at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
  void release(QPointF at) {
    held_ = false;
    send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }
  void click(QPointF at, QPointF movedBy) {
    press(at);
    moveTo(at + movedBy);
    release(at + movedBy);
  }

  // Strip coordinates of the middle of the item's slot.
  QPointF middleOf(const std::string& id) {
    for (const StripSlotRange& slot : strip_->slotRanges()) {
      if (slot.item->id == id) return {kStripHorizontalPadding + slot.midX(), kCellMiddleY};
    }
    ADD_FAILURE() << id << " is not on the strip";
    return {};
  }
  double slotMiddle(int index) { return strip_->slotRanges().at(std::size_t(index)).midX(); }

  std::vector<std::string> leftToRight() {
    std::vector<std::string> ids;
    for (const MenuBarItemRecord& item : store().onBarLeftToRightItems()) ids.push_back(item->id);
    return ids;
  }
  // The leftmost item on the bar that is not one of the fixed ones, with its neighbours.
  std::vector<std::string> leftmostMovable(std::size_t count) {
    std::vector<std::string> ids = leftToRight();
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_FALSE(isFixedRightSystemItem(item(ids.at(i)).fields())) << ids.at(i);
    }
    ids.resize(count);
    return ids;
  }
  std::string fixedItem() {
    for (const std::string& id : leftToRight()) {
      if (isFixedRightSystemItem(item(id).fields())) return id;
    }
    ADD_FAILURE() << "no fixed item on the bar";
    return {};
  }

  std::shared_ptr<StudioState> studio_ = std::make_shared<StudioState>();
  std::unique_ptr<MenuBarStripView> strip_;
  bool held_ = false;
  QPointF lastPosition_;
};

TEST_F(StripViewTest, APressSelectsAtOnceAndAClickOnTheSelectedItemOpensItsMenu) {
  const std::string id = leftmostMovable(2)[1];
  store().setSelectedItemId(leftmostMovable(1)[0]);

  press(middleOf(id));
  EXPECT_EQ(store().selectedItemId(), id);
  release(middleOf(id));
  EXPECT_EQ(store().statusMessage().rfind("Opened ", 0), std::string::npos);

  click(middleOf(id), {0, 0});
  EXPECT_EQ(store().statusMessage(), "Opened " + displayLabel(item(id)) + " menu");
}

TEST_F(StripViewTest, AMoveOfThreePointsIsAClickAndFourPointsADrag) {
  struct Case {
    QPointF movedBy;
    bool drags;
  };
  const std::string id = leftmostMovable(1)[0];
  std::vector<std::string> said;
  const WrenfoldStore::ObserverId listening = store().subscribe([&](const StoreChanges& changes) {
    if (changes.contains(StoreField::statusMessage)) said.push_back(store().statusMessage());
  });
  for (const Case& c :
       {Case{{3, 0}, false}, Case{{-3, 3}, false}, Case{{0, -3}, false}, Case{{3.5, 0}, true},
        Case{{4, 0}, true}, Case{{0, 4}, true}, Case{{-4, -1}, true}}) {
    SCOPED_TRACE(::testing::PrintToString(std::pair(c.movedBy.x(), c.movedBy.y())));
    store().setSelectedItemId(id);
    said.clear();
    const QPointF at = middleOf(id);
    press(at);
    moveTo(at + c.movedBy);
    EXPECT_EQ(strip_->activeDragItemId().has_value(), c.drags);
    EXPECT_EQ(store().draggingItemId().has_value(), c.drags);
    release(at + c.movedBy);
    EXPECT_EQ(std::ranges::count(said, "Opened " + displayLabel(item(id)) + " menu"),
              c.drags ? 0 : 1);
    EXPECT_FALSE(strip_->activeDragItemId());
    EXPECT_FALSE(store().draggingItemId());
    EXPECT_FALSE(store().hiddenItemIds().contains(id));
  }
  store().unsubscribe(listening);
}

TEST_F(StripViewTest, AFixedItemIsSelectedButAnchoredWithItsMessage) {
  const std::string clock = fixedItem();
  const std::vector<std::string> before = leftToRight();
  press(middleOf(clock));
  moveTo(middleOf(clock) - QPointF(300, 0));
  EXPECT_EQ(store().selectedItemId(), clock);
  EXPECT_FALSE(strip_->activeDragItemId());
  EXPECT_EQ(store().statusMessage(),
            displayLabel(item(clock)) + " is anchored at the far right of macOS Menu Bar");
  release(middleOf(clock) + QPointF(0, 60));
  EXPECT_EQ(leftToRight(), before);
  EXPECT_FALSE(store().hiddenItemIds().contains(clock));
}

TEST_F(StripViewTest, APressOutsideEverySlotSelectsNothingAndStartsNoDrag) {
  const double leftmost = strip_->slotRanges().front().minX;
  ASSERT_GT(leftmost, 40);
  const auto selected = store().selectedItemId();
  const QPointF empty(kStripHorizontalPadding + leftmost - 20, kCellMiddleY);
  press(empty);
  moveTo(empty + QPointF(200, 50));
  EXPECT_FALSE(strip_->pressedItemId());
  EXPECT_FALSE(strip_->activeDragItemId());
  release(empty + QPointF(200, 50));
  EXPECT_EQ(store().selectedItemId(), selected);
}

TEST_F(StripViewTest, DraggingPastANeighboursMidpointSwapsWithItOneNeighbourAtATime) {
  const std::vector<std::string> five = leftmostMovable(5);
  press(middleOf(five[2]));

  // Up to the fourth slot's midpoint nothing moves; just past it the two swap.
  moveTo({kStripHorizontalPadding + slotMiddle(3), kCellMiddleY});
  EXPECT_EQ(leftmostMovable(5), five);
  moveTo({kStripHorizontalPadding + slotMiddle(3) + 0.5, kCellMiddleY});
  EXPECT_EQ(leftmostMovable(5),
            (std::vector<std::string>{five[0], five[1], five[3], five[2], five[4]}));

  // The slots are measured again: the next swap waits for the new right neighbour's midpoint.
  moveTo({kStripHorizontalPadding + slotMiddle(4) + 0.5, kCellMiddleY});
  EXPECT_EQ(leftmostMovable(5),
            (std::vector<std::string>{five[0], five[1], five[3], five[4], five[2]}));

  // A jump far to the left passes one neighbour per move.
  moveTo({kStripHorizontalPadding, kCellMiddleY});
  EXPECT_EQ(leftmostMovable(5),
            (std::vector<std::string>{five[0], five[1], five[3], five[2], five[4]}));
  moveTo({kStripHorizontalPadding, kCellMiddleY});
  EXPECT_EQ(leftmostMovable(5), five);
  moveTo({kStripHorizontalPadding, kCellMiddleY});
  EXPECT_EQ(leftmostMovable(5),
            (std::vector<std::string>{five[0], five[2], five[1], five[3], five[4]}));
  release({kStripHorizontalPadding, kCellMiddleY});
  EXPECT_TRUE(store().modifiedItemIds().contains(five[2]));
  EXPECT_FALSE(store().hiddenItemIds().contains(five[2]));
}

TEST_F(StripViewTest, NoSwapCrossesAFixedItem) {
  const std::vector<std::string> ids = leftToRight();
  auto fixed = std::ranges::find_if(
      ids, [&](const std::string& id) { return isFixedRightSystemItem(item(id).fields()); });
  ASSERT_NE(fixed, ids.begin());
  const std::string besideFixed = *(fixed - 1);
  press(middleOf(besideFixed));
  for (int step = 1; step <= 5; ++step) moveTo(middleOf(besideFixed) + QPointF(step * 60.0, 0));
  release(lastPosition_);
  EXPECT_EQ(leftToRight(), ids);
}

TEST_F(StripViewTest, TheDraggedCellFollowsThePointerByAtMostSixtyFiveHundredthsOfItsSlot) {
  // The leftmost item has no left neighbour to swap with, so the pointer can go far left.
  const std::string id = leftmostMovable(1)[0];
  const double slotWidth = strip_->slotRanges().front().width();
  press(middleOf(id));
  moveTo(middleOf(id) - QPointF(5, 0));
  EXPECT_DOUBLE_EQ(strip_->cellFor(id)->state().dragVisualOffsetX, -5);
  moveTo(middleOf(id) - QPointF(500, 0));
  EXPECT_NEAR(strip_->cellFor(id)->state().dragVisualOffsetX, -0.65 * slotWidth, 1e-9);
  EXPECT_NEAR(strip_->cellFor(id)->contentOffset().x(), -0.65 * slotWidth, 1e-9);
}

TEST_F(StripViewTest, ACellPulledMoreThanThirtyPointsDownSinksAndShowsTheHideState) {
  const std::vector<std::string> two = leftmostMovable(2);
  press(middleOf(two[0]));
  moveTo(middleOf(two[0]) + QPointF(0, 30));
  EXPECT_FALSE(strip_->cellFor(two[0])->state().isDropDownToHide);
  moveTo(middleOf(two[0]) + QPointF(0, 31));
  const StripCellView* pulled = strip_->cellFor(two[0]);
  EXPECT_TRUE(pulled->state().isDropDownToHide);
  EXPECT_EQ(cellDecoration(pulled->state()), CellDecoration::draggedToHide);
  EXPECT_EQ(pulled->geometry().y() - strip_->cellFor(two[1])->geometry().y(), 8);
  EXPECT_EQ(pulled->stackingOrder(), 30);
  EXPECT_FALSE(store().hiddenItemIds().contains(two[0]));
}

TEST_F(StripViewTest, AReleaseThirtyTwoPointsDownReordersAndThirtyTwoAndAHalfHides) {
  struct Case {
    double down;
    bool hides;
  };
  for (const Case& c : {Case{32, false}, Case{32.5, true}}) {
    SCOPED_TRACE(c.down);
    const std::string id = leftmostMovable(1)[0];
    const QPointF at = middleOf(id);
    press(at);
    moveTo(at + QPointF(0, c.down));
    release(at + QPointF(0, c.down));
    time_->runUntilIdle();
    EXPECT_EQ(store().hiddenItemIds().contains(id), c.hides);
    const std::vector<std::string> onBar = leftToRight();
    EXPECT_EQ(std::ranges::find(onBar, id) != onBar.end(), !c.hides);
  }
}

TEST_F(StripViewTest, APressOnACellReachesTheStripThroughTheWindow) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(strip_.get()));
  const std::string id = leftmostMovable(2)[1];
  const QPoint at = middleOf(id).toPoint();
  ASSERT_EQ(strip_->childAt(at), strip_->cellFor(id));
  QTest::mouseClick(strip_->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(store().selectedItemId(), id);
  QTest::mousePress(strip_->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseMove(strip_->windowHandle(), at + QPoint(0, 40));
  EXPECT_EQ(strip_->activeDragItemId(), id);
  QTest::mouseRelease(strip_->windowHandle(), Qt::LeftButton, Qt::NoModifier, at + QPoint(0, 40));
  time_->runUntilIdle();
  EXPECT_TRUE(store().hiddenItemIds().contains(id));
}

TEST_F(StripViewTest, HoveringACellMarksItInTheStudioUntilThePointerLeaves) {
  const std::string id = leftmostMovable(1)[0];
  StripCellView* cell = strip_->cellFor(id);
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), cell->mapToGlobal(QPointF(2, 2)));
  QApplication::sendEvent(cell, &enter);
  EXPECT_EQ(studio_->hoveredItemId(), id);
  EXPECT_TRUE(cell->state().isHovered);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(cell, &leave);
  EXPECT_FALSE(studio_->hoveredItemId());
}

TEST_F(StripViewTest, ARightClickOnACellOffersTheItemsMenu) {
  const std::string id = leftmostMovable(1)[0];
  StripCellView* cell = strip_->cellFor(id);
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), cell->mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(cell, &event);
  auto* menu = dynamic_cast<MenuBarItemContextMenuContent*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  ASSERT_FALSE(menu->actions().isEmpty());
  EXPECT_EQ(menu->actions().front()->text().toStdString(),
            "Open " + displayLabel(item(id)) + " Menu");
  menu->close();
}

TEST_F(StripViewTest, TheFreeRoomAtTheLeftIsShownWhenThereIsMoreThanNinetyPointsOfIt) {
  for (int width : {420, 1200, 1400, 1600}) {
    SCOPED_TRACE(width);
    strip_->resize(width, strip_->height());
    const double room = strip_->slotRanges().front().minX;
    if (room <= 90) {
      EXPECT_FALSE(strip_->freeSpaceHint());
      continue;
    }
    EXPECT_EQ(strip_->freeSpaceHint(),
              QStringLiteral("+%1 pt free on bar").arg(static_cast<long long>(room)));
  }
  strip_->resize(1400, strip_->height());
  EXPECT_GT(strip_->slotRanges().front().minX, 90);
}

}  // namespace
}  // namespace wrenfold

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "store/hidden_rules.h"
#include "studio_view_fixture.h"
#include "ui/on_menu_bar_column_view.h"
#include "ui/on_menu_bar_row.h"
#include "ui/on_menu_bar_row_list.h"

namespace wrenfold {
namespace {

using ::testing::Contains;
using ::testing::Not;

class OnMenuBarColumnTest : public testing::StudioViewFixture {
 protected:
  OnMenuBarRowList& rows() { return *view_->onMenuBarColumn()->rows(); }

  std::vector<std::string> onBar() { return idsOf(store().onBarRightToLeftItems()); }

  // The first item that can move, with its neighbour on the left.
  std::size_t firstMovableIndex() {
    const auto& items = store().onBarRightToLeftItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (!isFixedRightSystemItem(items[i])) return i;
    }
    ADD_FAILURE() << "no movable item";
    return 0;
  }

  QPoint centreOfRow(const std::string& id) {
    OnMenuBarRow* row = rows().rowFor(id);
    EXPECT_NE(row, nullptr) << id;
    return row == nullptr ? QPoint() : row->geometry().center();
  }

  // Presses on the row's caption area, left of its buttons; moves are then measured from there.
  void press(const std::string& id) {
    pressPoint_ = centreOfRow(id) - QPoint(60, 0);
    QTest::mousePress(&rows(), Qt::LeftButton, {}, pressPoint_);
  }
  void moveDown(int points) { QTest::mouseMove(&rows(), pressPoint_ + QPoint(0, points)); }
  void dragRow(const std::string& id, std::initializer_list<int> downwardSteps) {
    press(id);
    for (int step : downwardSteps) moveDown(step);
  }
  void release() { QTest::mouseRelease(&rows(), Qt::LeftButton, {}, pressPoint_); }

  QPoint pressPoint_;
};

TEST_F(OnMenuBarColumnTest, ARowDragTradesPlacesEvery34PointsAndFarBeyondTheListWithTheLastRow) {
  const std::size_t index = firstMovableIndex();
  const std::vector<std::string> before = onBar();
  const std::string dragged = before[index];

  dragRow(dragged, {10, 33});
  EXPECT_EQ(onBar(), before);
  EXPECT_EQ(store().draggingItemId(), dragged);

  moveDown(34);
  EXPECT_EQ(onBar()[index + 1], dragged);
  EXPECT_EQ(onBar()[index], before[index + 1]);
  EXPECT_EQ(store().modifiedItemIds().count(dragged), 1u);

  moveDown(5000);
  EXPECT_EQ(onBar().back(), dragged);
  release();

  EXPECT_FALSE(store().draggingItemId().has_value());
  EXPECT_FALSE(rows().draggedItemId().has_value());
  EXPECT_EQ(store().config().presetCustomOrders.at(store().config().activePresetId),
            store().config().orderedKeys);
}

TEST_F(OnMenuBarColumnTest, FixedRowsDoNotDrag) {
  const std::vector<std::string> before = onBar();
  const std::string clock = "com.apple.controlcenter::Clock";
  dragRow(clock, {40, 80});
  release();
  EXPECT_EQ(onBar(), before);
  EXPECT_EQ(store().selectedItemId(), clock);
}

TEST_F(OnMenuBarColumnTest, AFilterNarrowsTheRowsAndStopsRowDragsButNotTheArrows) {
  const std::vector<std::string> before = onBar();
  view_->onMenuBarColumn()->filterField()->setText(QStringLiteral("  controlcenter "));

  EXPECT_LT(rows().rows().size(), before.size());
  EXPECT_EQ(rows().rowFor("com.apple.Spotlight::item-0"), nullptr);
  EXPECT_EQ(shown(child<QLabel>("onBarCount")), std::to_string(before.size()) + " items");

  const std::size_t index = firstMovableIndex();
  const std::string moving = before[index + 1];
  ASSERT_NE(rows().rowFor(moving), nullptr) << "a Control Center module";
  dragRow(moving, {40, 80});
  release();
  EXPECT_EQ(onBar(), before);

  QTest::mouseClick(child<QToolButton>(rows().rowFor(moving), "up"), Qt::LeftButton);
  EXPECT_EQ(onBar()[index], moving);
}

TEST_F(OnMenuBarColumnTest, HidingTheUserSwitcherTurnsTheModuleOff) {
  const std::string switcher = "com.apple.controlcenter::UserSwitcher";
  store().toggleHideItem(item(switcher));
  time_->runUntilIdle();
  ASSERT_THAT(onBar(), Contains(switcher));
  const std::vector<std::string> hiddenKeys = store().config().hiddenKeys;

  QTest::mouseClick(child<QAbstractButton>(rows().rowFor(switcher), "hide"), Qt::LeftButton);
  EXPECT_EQ(store().statusMessage(), "Removed 'UserSwitcher' in macOS Control Center menu bar");
  time_->runUntilIdle();

  EXPECT_THAT(idsOf(store().items()), Not(Contains(switcher)));
  EXPECT_EQ(store().config().hiddenKeys, hiddenKeys);
}

TEST_F(OnMenuBarColumnTest, RowsShowSlotPlaceAndState) {
  const std::size_t index = firstMovableIndex();
  const MenuBarItemRecord first = store().onBarRightToLeftItems()[index];
  const MenuBarItemRecord second = store().onBarRightToLeftItems()[index + 1];
  EXPECT_EQ(onMenuBarRowCaption(first.fields(), 0, false),
            std::to_string(static_cast<int>(first->width)) + " pt wide · Rightmost slot");
  EXPECT_EQ(onMenuBarRowCaption(second.fields(), 4, false),
            std::to_string(static_cast<int>(second->width)) +
                " pt wide · Drag row or click ↑/↓ to reorder");
  EXPECT_EQ(onMenuBarRowCaption(second.fields(), 4, true),
            std::to_string(static_cast<int>(second->width)) + " pt wide · Anchored right");

  const auto visibleBadges = [this](const std::string& id) {
    settle();
    std::vector<std::string> texts;
    for (QLabel* label : rows().rowFor(id)->findChildren<QLabel*>()) {
      if (label->property("badge").toBool() && label->isVisible()) texts.push_back(shown(label));
    }
    return texts;
  };
  EXPECT_THAT(visibleBadges(second->id), ::testing::IsEmpty());
  QTest::mouseClick(child<QToolButton>(rows().rowFor(second->id), "up"), Qt::LeftButton);
  EXPECT_THAT(visibleBadges(second->id), ::testing::ElementsAre("MOVED"));
  EXPECT_THAT(visibleBadges("com.emberline.wrenfold::main"), ::testing::ElementsAre("My App"));
}

}  // namespace
}  // namespace wrenfold

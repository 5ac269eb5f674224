#include "ui/studio_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "model/item_labels.h"
#include "model/preset_catalog.h"
#include "studio_view_fixture.h"
#include "ui/favorite_chip_name.h"
#include "ui/hidden_and_off_bar_column_view.h"
#include "ui/item_context_row.h"
#include "ui/on_menu_bar_column_view.h"
#include "ui/on_menu_bar_row_list.h"
#include "ui/preset_selector_row.h"
#include "ui/rendered_menu_bar_section.h"
#include "ui/save_preset_sheet_row.h"
#include "ui/selected_item_inspector_row.h"
#include "ui/studio_footer_row.h"
#include "ui/toggle_switch.h"

namespace wrenfold {
namespace {

using ::testing::Contains;

constexpr char kBattery[] = "com.apple.controlcenter::Battery";
constexpr char kKempt[] = "com.emberline.kempt::item-0";
constexpr char kUserSwitcher[] = "com.apple.controlcenter::UserSwitcher";

class StudioViewTest : public testing::StudioViewFixture {
 protected:
  std::vector<std::string> badgesOf(QWidget* widget) {
    settle();
    std::vector<std::string> badges;
    for (QLabel* label : widget->findChildren<QLabel*>()) {
      if (label->property("badge").toBool() && label->isVisible()) badges.push_back(shown(label));
    }
    return badges;
  }
};

TEST_F(StudioViewTest, FavouriteChipsShortenTheCatalogsLongNames) {
  EXPECT_EQ(favoriteChipName("My Apps First (Studio Default)"), "My Apps First");
  EXPECT_EQ(favoriteChipName("DAW & Audio Tracking Mode"), "DAW & Audio");
  EXPECT_EQ(favoriteChipName("Dev & Agent Fleet Mode"), "Dev & Agents Mode");
  EXPECT_EQ(favoriteChipName("Teaching & Screen-Share (Clean Bar)"), "Teaching Clean");
  EXPECT_EQ(favoriteChipName("Studio A (Tracking) (B)"), "Studio A");
}

TEST_F(StudioViewTest, ChangingTheCategoryKeepsTheActivePresetWhenTheCategoryHoldsIt) {
  auto* category = child<QComboBox>("categoryPicker");
  auto* preset = child<QComboBox>("presetPicker");
  ASSERT_EQ(category->currentText(), "All Categories");
  category->setFocus();

  QTest::keyClick(category, Qt::Key_Down);
  EXPECT_EQ(view_->state().selectedCategory(), "Studio & Audio");
  EXPECT_EQ(store().config().activePresetId, "studio-my-apps");
  EXPECT_EQ(preset->count(), 3);

  QTest::keyClick(category, Qt::Key_Down);
  EXPECT_EQ(view_->state().selectedCategory(), "Teaching & Classroom");
  EXPECT_EQ(store().config().activePresetId, "teaching-clean");
  EXPECT_EQ(preset->currentText(), "Teaching & Screen-Share (Clean Bar)");
}

TEST_F(StudioViewTest, APresetSelectedElsewhereTakesThePickerToItsCategoryUnlessShowingAll) {
  const MenuBarPreset fleet = builtInMenuBarPresets()[5];
  store().selectPreset(fleet);
  EXPECT_EQ(view_->state().selectedCategory(), "All Categories");

  view_->state().setSelectedCategory("Studio & Audio");
  store().selectPreset(builtInMenuBarPresets()[0]);
  store().selectPreset(fleet);
  EXPECT_EQ(view_->state().selectedCategory(), fleet.category);
  EXPECT_EQ(child<QComboBox>("presetPicker")->currentText(), QString::fromStdString(fleet.name));
}

TEST_F(StudioViewTest, SavingNamesAPresetOfOnesOwnMakesItActiveAndAddsItsChip) {
  auto* sheet = view_->saveRow();
  EXPECT_TRUE(sheet->isHidden());
  QTest::mouseClick(child<QPushButton>("saveAsNewPresetButton"), Qt::LeftButton);
  ASSERT_FALSE(sheet->isHidden());
  auto* save = child<QPushButton>("saveAndFavoriteButton");
  EXPECT_FALSE(save->isEnabled());

  QTest::keyClicks(child<QLineEdit>("newPresetNameField"), "Lecture Hall");
  EXPECT_EQ(view_->state().newPresetName(), "Lecture Hall");
  auto* category = child<QComboBox>("newPresetCategoryPicker");
  EXPECT_EQ(category->currentText(), "Studio & Audio");
  category->setFocus();
  QTest::keyClick(category, Qt::Key_Down);
  EXPECT_EQ(view_->state().newPresetCategory(), "Teaching & Classroom");
  QTest::mouseClick(save, Qt::LeftButton);

  const MenuBarPreset active = store().activePreset();
  EXPECT_EQ(active.name, "Lecture Hall");
  EXPECT_EQ(active.category, "Teaching & Classroom");
  EXPECT_THAT(store().config().favoritePresetIds, Contains(active.id));
  EXPECT_TRUE(sheet->isHidden());
  EXPECT_EQ(view_->state().newPresetName(), "");
  EXPECT_EQ(child<QLineEdit>("newPresetNameField")->text(), "");

  settle();
  const auto chips = view_->presetSelector()->findChildren<QPushButton*>();
  auto chip = std::ranges::find_if(
      chips, [](QPushButton* b) { return b->isVisible() && b->text() == "Lecture Hall"; });
  ASSERT_NE(chip, chips.end());
  EXPECT_TRUE((*chip)->isChecked());
  EXPECT_EQ(child<QToolButton>("favoriteStar")->toolTip(), "Remove from Favorites Bar");
}

// The display button ties the active preset to the main screen, and a second click unties it.
TEST_F(StudioViewTest, TheDisplayButtonTiesTheActivePresetToTheMainScreen) {
  auto* tie = child<QToolButton>("displayTieButton");
  EXPECT_EQ(tie->toolTip(),
            "Apply this preset whenever the main screen is 1512 × 982 with a notch");
  QTest::mouseClick(tie, Qt::LeftButton);
  ASSERT_NE(store().presetTiedToCurrentDisplay(), nullptr);
  EXPECT_EQ(store().presetTiedToCurrentDisplay()->presetId, store().config().activePresetId);
  settle();
  EXPECT_EQ(tie->toolTip(),
            "Applied whenever the main screen is 1512 × 982 with a notch (click to stop)");
  QTest::mouseClick(tie, Qt::LeftButton);
  EXPECT_EQ(store().presetTiedToCurrentDisplay(), nullptr);
}

TEST_F(StudioViewTest, TheInspectorDescribesTheItemAndOffersWhatSuitsIt) {
  auto* inspector = view_->renderedSection()->inspector();
  store().setSelectedItemId(kBattery);
  EXPECT_EQ(shown(child<QLabel>("inspectorLabel")), "Battery");
  EXPECT_EQ(shown(child<QLabel>("inspectorPlace")), "38 pt Slot #4 from right");
  EXPECT_TRUE(badgesOf(inspector).empty());
  EXPECT_EQ(shown(child<QPushButton>("inspectorHideButton")), "Hide from Bar");
  EXPECT_FALSE(child<QPushButton>("inspectorUninstallButton")->isEnabled());
  EXPECT_EQ(child<QToolButton>("inspectorWhyButton")->toolTip(),
            "Inspect why Battery is in the menu bar, open System Settings, disable auto-start "
            "holistically, or uninstall the app");

  QTest::mouseClick(child<QPushButton>(inspector, "inspectorHideButton"), Qt::LeftButton);
  EXPECT_THAT(store().hiddenItemIds(), Contains(kBattery));
  EXPECT_EQ(shown(child<QPushButton>("inspectorHideButton")), "+ Show on Bar");
  EXPECT_THAT(badgesOf(inspector), ::testing::ElementsAre("HIDDEN"));
  time_->runUntilIdle();

  // The hovered item comes before the selected one.
  view_->state().setHoveredItemId(kKempt);
  EXPECT_EQ(inspector->item().value()->id, kKempt);
  EXPECT_THAT(badgesOf(inspector), Contains("BEHIND NOTCH"));
  EXPECT_EQ(shown(child<QLabel>("inspectorPlace")), "28 pt ");
  EXPECT_TRUE(child<QPushButton>("inspectorUninstallButton")->isEnabled());
  EXPECT_EQ(child<QPushButton>("inspectorUninstallButton")->toolTip(),
            "Uninstall Kempt (move app bundle & LaunchAgents to Trash and stop background "
            "processes)");
}

TEST_F(StudioViewTest, TheSectionsCountWhatTheyHold) {
  const auto count = [](std::size_t n) { return std::to_string(n); };
  EXPECT_EQ(shown(child<QLabel>("countsLine")),
            count(store().onBarLeftToRightItems().size()) + " on menu bar · " +
                count(store().hiddenFromBarItems().size()) + " hidden · " +
                count(store().behindNotchItems().size()) + " behind notch");
  EXPECT_EQ(shown(child<QLabel>("hiddenHeading")),
            "HIDDEN FROM MENU BAR (" + count(store().hiddenFromBarItems().size()) + ")");
  EXPECT_EQ(shown(child<QLabel>("behindNotchHeading")),
            "PUSHED BEHIND NOTCH (" + count(store().behindNotchItems().size()) + ")");
  EXPECT_EQ(shown(child<QLabel>("availableHeading")),
            "AVAILABLE APPS & MACOS MODULES (" + count(store().addableCandidates().size()) + ")");
  EXPECT_EQ(view_->findChild<QWidget*>("userSwitcherBanner"), nullptr);

  store().toggleHideItem(item(kUserSwitcher));
  time_->runUntilIdle();
  settle();
  EXPECT_NE(view_->findChild<QWidget*>("userSwitcherBanner"), nullptr);
  EXPECT_EQ(shown(child<QLabel>("hiddenHeading")),
            "HIDDEN FROM MENU BAR (" + count(store().hiddenFromBarItems().size()) + ")");
  // "Show Hidden" has something to show only while something is hidden.
  for (int toggle = 0; toggle < 2; ++toggle) {
    EXPECT_EQ(child<QPushButton>("showHiddenButton")->isEnabled(),
              !store().hiddenFromBarItems().empty());
    store().toggleHideItem(item(kUserSwitcher));
    time_->runUntilIdle();
    settle();
  }
}

TEST_F(StudioViewTest, TheApplyButtonWaitsForTheApplyWhileTheWindowStaysLive) {
  auto* apply = child<QPushButton>("applyButton");
  // The preset's apps behind the notch wait for an apply from the start.
  const std::size_t waiting = store().modifiedItemIds().size();
  store().moveItemHorizontally(item(kBattery), false, true);
  EXPECT_EQ(shown(apply), "Apply & Save (" + std::to_string(waiting + 1) + " Moved)");

  QTest::mouseClick(apply, Qt::LeftButton);
  ASSERT_TRUE(store().isReordering());
  EXPECT_EQ(shown(apply), "Applying...");
  EXPECT_FALSE(apply->isEnabled());
  EXPECT_TRUE(child<QPushButton>("refreshButton")->isEnabled());
  EXPECT_TRUE(view_->onMenuBarColumn()->isEnabled());

  time_->runUntilIdle();
  EXPECT_FALSE(store().isReordering());
  EXPECT_EQ(shown(apply), "Apply to macOS Menu Bar");
  EXPECT_TRUE(apply->isEnabled());
}

// An apply moves items and brings them back from a rescan as new records: the rows off the bar
// stay, and act on where their items stand now.
TEST_F(StudioViewTest, RowsOffTheBarStayWhenTheirItemsOnlyMoveAndTakeTheNewRecords) {
  ASSERT_FALSE(store().behindNotchItems().empty());
  const MenuBarItemRecord before = store().behindNotchItems().front();
  HiddenAndOffBarColumnView* column = view_->hiddenColumn();
  const QPointer<QWidget> row = column->findChild<QWidget*>(QString::fromStdString(before->id));
  ASSERT_FALSE(row.isNull());

  world([&](sim::World& world) {
    for (sim::SimStatusItem& item : world.statusItems) {
      if (item.windowNumber == before->windowID) item.x -= 2;
    }
  });
  store().scanMenuBar(false);
  settle();

  ASSERT_FALSE(row.isNull());
  EXPECT_EQ(column->findChild<QWidget*>(QString::fromStdString(before->id)), row.data());
  EXPECT_EQ(static_cast<ItemContextRow*>(row.data())->item()->x, before->x - 2);
}

TEST_F(StudioViewTest, TheLaunchAtLoginSwitchFollowsTheLoginItemService) {
  ToggleSwitch* toggle = view_->footer()->launchAtLoginSwitch();
  const bool before = toggle->isChecked();
  EXPECT_EQ(before, platform_.loginItem->status() == LoginItemStatus::enabled);
  QTest::mouseClick(toggle, Qt::LeftButton);
  EXPECT_EQ(toggle->isChecked(), platform_.loginItem->status() == LoginItemStatus::enabled);
  EXPECT_NE(toggle->isChecked(), before);
}

}  // namespace
}  // namespace wrenfold

#include "ui/menu_bar_item_context_menu_content.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>

#include "studio_fixture.h"
#include "support/hostile_scenario.h"
#include "ui/literal_text.h"

namespace wrenfold {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

std::vector<std::string> titles(const std::vector<ItemMenuEntry>& entries) {
  std::vector<std::string> result;
  for (const ItemMenuEntry& entry : entries) {
    result.push_back(entry.action == ItemMenuAction::divider ? "--" : entry.title);
  }
  return result;
}

class ItemContextMenuTest : public testing::StudioFixture {
 protected:
  std::vector<std::string> titlesFor(const MenuBarItemRecord& record) {
    return titles(itemContextMenuEntries(store(), record));
  }
};

TEST_F(ItemContextMenuTest, AnApplicationWithLaunchAgentsOffersEveryEntryInOrder) {
  EXPECT_THAT(
      titlesFor(item("com.emberline.kempt::item-0")),
      ElementsAre("Open Kempt Menu", "Hide from Menu Bar", "Pin to #1 Rightmost Slot", "--",
                  "Why in Menu Bar: LaunchAgent (com.emberline.kempt.helper.plist)",
                  "Disable LaunchAgent + Login Item & Quit Kempt", "Reveal Kempt.app in Finder",
                  "Reveal LaunchAgent (com.emberline.kempt.helper.plist) in Finder", "--",
                  "Quit Kempt", "Uninstall Kempt.app (Move to Trash)..."));
}

TEST_F(ItemContextMenuTest, AFixedItemOffersItsMenuAndWhyItIsThereOnly) {
  EXPECT_THAT(
      titlesFor(item("com.apple.controlcenter::Clock")),
      ElementsAre("Open Clock Menu", "--", "Why in Menu Bar: macOS Control Center Module (Clock)"));
}

TEST_F(ItemContextMenuTest, AHiddenItemOffersToShowItAndAVisibleOneToHideIt) {
  ASSERT_THAT(store().hiddenItemIds(), Contains("com.apple.controlcenter::UserSwitcher"));
  EXPECT_EQ(titlesFor(item("com.apple.controlcenter::UserSwitcher")).at(1), "+ Show on Menu Bar");
  EXPECT_EQ(titlesFor(item("com.apple.controlcenter::Sound")).at(1), "Hide from Menu Bar");
}

TEST_F(ItemContextMenuTest, SystemComponentsOfferNoUninstall) {
  const auto input = titlesFor(item("com.apple.TextInputMenuAgent::item-0"));
  EXPECT_THAT(input, Contains("Turn Off 'Show Input menu in menu bar' & Quit Agent"));
  EXPECT_THAT(input, Not(Contains(::testing::StartsWith("Uninstall"))));

  EXPECT_THAT(
      titlesFor(item("com.apple.Spotlight::item-0")),
      ElementsAre("Open Spotlight Menu", "Hide from Menu Bar", "Pin to #1 Rightmost Slot", "--",
                  "Why in Menu Bar: macOS Spotlight Search Icon", "--", "Quit Spotlight"));
}

TEST_F(ItemContextMenuTest, TheProgramItselfCannotBeDisabledQuitOrUninstalled) {
  EXPECT_THAT(titlesFor(item("com.emberline.wrenfold::main")),
              ElementsAre("Open Wrenfold (Menu Bar Organizer) Menu", "--",
                          "Why in Menu Bar: Login Item / App (Wrenfold.app)",
                          "Reveal Wrenfold.app in Finder"));
}

TEST_F(ItemContextMenuTest, AnItemWithoutAProcessCannotBeQuit) {
  MenuBarItemFields fields = item("com.noteweir.midi-bridge::main").fields();
  fields.pid = 0;
  const auto entries = titlesFor(MenuBarItemRecord(fields));
  EXPECT_THAT(entries, Not(Contains(::testing::StartsWith("Quit"))));
  EXPECT_THAT(entries, Contains("Uninstall Noteweir MIDI Bridge.app (Move to Trash)..."));
}

TEST_F(ItemContextMenuTest, TheMenuIsBuiltWhenShownAndItsEntriesCallTheStore) {
  const MenuBarItemRecord sound = item("com.apple.controlcenter::Sound");
  MenuBarItemContextMenuContent menu(program_.store, sound);
  EXPECT_TRUE(menu.actions().isEmpty());
  menu.rebuild();
  ASSERT_EQ(menu.actions().size(), 6);
  menu.actions().at(1)->trigger();
  EXPECT_THAT(store().hiddenItemIds(), Contains(sound->id));

  // A second build follows the change.
  menu.rebuild();
  EXPECT_EQ(menu.actions().at(1)->text(), "+ Show on Menu Bar");
}

// Names of other programs reach the menu whole: nothing cut, no "&" taken for a mnemonic.
class HostileItemContextMenuTest : public testing::StudioFixture {
 protected:
  void SetUp() override {
    startMac(testing::hostileScenario().dump());
    program_ = launchProgram(platform_, [](MouseButton) {});
    time_->runUntilIdle();
  }
};

TEST_F(HostileItemContextMenuTest, ShowsEveryNameWholeAndLiterally) {
  for (const testing::HostileApp& app : testing::hostileApps()) {
    SCOPED_TRACE(app.bundleId);
    const auto found = std::ranges::find_if(store().items(), [&](const MenuBarItemRecord& record) {
      return record->bundleId == app.bundleId;
    });
    ASSERT_NE(found, store().items().end());
    const std::vector<ItemMenuEntry> entries = itemContextMenuEntries(store(), *found);
    EXPECT_THAT(titles(entries), Contains("Quit " + app.name));

    MenuBarItemContextMenuContent menu(program_.store, *found);
    menu.rebuild();
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(static_cast<std::size_t>(actions.size()), entries.size());
    for (std::size_t index = 0; index < entries.size(); ++index) {
      if (entries[index].action == ItemMenuAction::divider) continue;
      EXPECT_EQ(actions[index]->text(), literalText(entries[index].title));
      EXPECT_EQ(actions[index]->text().replace("&&", "&").toStdString(), entries[index].title);
    }
  }
}

}  // namespace
}  // namespace wrenfold

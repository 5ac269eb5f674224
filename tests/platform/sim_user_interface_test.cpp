#include "platform/sim/sim_user_interface.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mac_test_fixture.h"

namespace wrenfold::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

AlertRequest uninstallAlert(bool withCheckbox) {
  AlertRequest request;
  request.messageText = "Uninstall Kempt.app & Stop Background Processes?";
  request.informativeText = "App Bundle to Move to Trash:\n  \u2022 /Applications/Kempt.app";
  request.buttonTitles = {"Move to Trash & Uninstall", "Cancel"};
  if (withCheckbox) {
    request.suppressionTitle =
        "Also move Application Support, Caches & Preferences to Trash (2 items)";
    request.suppressionChecked = true;
  }
  return request;
}

using SimUserInterfaceTest = MacTest;

TEST_F(SimUserInterfaceTest, AlertsAreAnsweredFromTheQueueThenWithTheFirstButton) {
  World world;
  world.alertAnswers = {{1001, std::nullopt}, {1000, false}, {1000, true}};
  makeMac(world);
  SimUserInterface ui(mac);

  const struct {
    bool withCheckbox;
    int button;
    bool checked;
  } expected[] = {
      {true, 1001, true},    // cancelled, checkbox untouched
      {true, 1000, false},   // confirmed after unticking
      {false, 1000, false},  // a tick on a checkbox the alert does not have counts for nothing
      {true, 1000, true},    // nothing queued: the first button, checkbox as shown
  };
  for (const auto& step : expected) {
    const AlertResponse response = ui.runModalAlert(uninstallAlert(step.withCheckbox));
    EXPECT_EQ(response.button, step.button);
    EXPECT_EQ(response.suppressionChecked, step.checked);
  }
  EXPECT_THAT(snapshot().alertAnswers, IsEmpty());
  EXPECT_THAT(
      eventsOfKind("alert"),
      ElementsAre(Field(&SimEvent::detail, ElementsAre(uninstallAlert(true).messageText,
                                                       uninstallAlert(true).informativeText)),
                  Field(&SimEvent::kind, "alert"), Field(&SimEvent::kind, "alert"),
                  Field(&SimEvent::kind, "alert")));
}

TEST_F(SimUserInterfaceTest, MainScreenIsTheWorldsScreenWithTheMenuBarOutsideTheVisibleFrame) {
  makeMac(World{});
  const auto screen = SimUserInterface(mac).mainScreen();
  ASSERT_TRUE(screen.has_value());
  EXPECT_EQ(screen->frame, (Rect{0, 0, 1512, 982}));
  EXPECT_EQ(screen->visibleFrame, (Rect{0, 37, 1512, 945}));
}

}  // namespace
}  // namespace wrenfold::sim

#include "capture/menu_bar_geometry.h"

#include <gtest/gtest.h>

#include <string>

#include "support/simulated_mac_fixture.h"

namespace wrenfold {
namespace {

class MenuBarGeometryTest : public testing::SimulatedMacFixture {};

// Where status items may stand, on screens of every kind: the housing's right edge wins, else the
// frontmost application's menus, read through Accessibility, else nothing but the screen.
TEST_F(MenuBarGeometryTest, TheLeftLimitComesFromTheNotchTheApplicationMenusOrNothing) {
  struct Case {
    std::string name;
    std::string screen;
    bool trusted;
    bool frontmost;
    double width;
    double leftLimit;
    bool housing;
  };
  const Case cases[] = {
      {"notched laptop", R"({"width": 1512, "notch": {"fromX": 662, "toX": 850}})", true, true,
       1512, 850, true},
      {"narrow display", R"({"width": 1024, "notch": null, "appMenusEndX": 430})", true, true, 1024,
       430, false},
      {"wide display", R"({"width": 3840, "notch": null, "appMenusEndX": 610})", true, true, 3840,
       610, false},
      {"no Accessibility", R"({"width": 1920, "notch": null, "appMenusEndX": 520})", false, true,
       1920, 0, false},
      {"no frontmost application", R"({"width": 1920, "notch": null})", true, false, 1920, 0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string scenario =
        R"({"screen": )" + c.screen + R"(, "accessibility": {"trusted": )" +
        (c.trusted ? "true" : "false") +
        R"(}, "installedApps": [{"bundlePath": "/Applications/Mail.app", "bundleId":
        "com.example.mail", "name": "Mail"}], "applications": [{"pid": 610, "app":
        "com.example.mail", "isActive": )" +
        (c.frontmost ? "true" : "false") + "}]}";
    startMacOnEmptyDisk(scenario);

    const MenuBarGeometry geometry = readMenuBarGeometry(platform_);

    EXPECT_EQ(geometry.screen.width, c.width);
    EXPECT_EQ(geometry.leftLimit, c.leftLimit);
    EXPECT_EQ(geometry.hasCameraHousing, c.housing);
  }
}

}  // namespace
}  // namespace wrenfold

#include "capture/window_pass.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wrenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::Key;

WindowInfo statusWindow(std::uint32_t number, std::string name, double x, double width,
                        double height = 37, double y = 0) {
  WindowInfo info;
  info.windowNumber = number;
  info.ownerPid = 40;
  info.ownerName = "Owner";
  info.name = std::move(name);
  info.layer = kStatusItemWindowLayer;
  info.bounds = WindowBounds{x, y, width, height};
  info.isOnscreen = 1;
  return info;
}

// A notched laptop: status items stand right of the camera housing.
const MenuBarGeometry kLaptop{Rect{0, 0, 1512, 982}, 850};

// Hands out a fresh picture per capture, or none when told to fail.
struct FakeCapture {
  int captures = 0;
  bool fail = false;
  CaptureWindow function() {
    return [this](std::uint32_t) -> std::shared_ptr<const Image> {
      ++captures;
      if (fail) return nullptr;
      return std::make_shared<const Image>(
          Image{2, 2, 1, 1, std::vector<std::uint8_t>(16, captures)});
    };
  }
};

TEST(WindowPass, KeepsOnlyStatusItemShapedWindowsAndNotesTheSpacer) {
  WindowInfo wrongLayer = statusWindow(1, "a", 900, 30);
  wrongLayer.layer = 0;
  WindowInfo noBounds = statusWindow(2, "b", 900, 30);
  noBounds.bounds.reset();
  WindowInfo missingY = statusWindow(3, "c", 900, 30);
  missingY.bounds->y.reset();
  std::vector<WindowInfo> list = {
      wrongLayer,
      noBounds,
      missingY,
      statusWindow(4, "too wide", 900, 480),
      statusWindow(5, "too narrow", 900, 9),
      statusWindow(6, "too low", 900, 30, 17),
      statusWindow(7, "too high", 900, 30, 43),
      statusWindow(8, "too far down", 900, 30, 37, 9),
      statusWindow(9, "AudioVideoModule", 900, 30),
      statusWindow(10, "WrenfoldHiddenSpacerItem", -8000, 10000),
      statusWindow(11, "kept", 1000, 479.5, 18, 8),
      statusWindow(12, "behind the notch", 849, 10, 42),
  };
  SnapshotCache cache;
  FakeCapture capture;

  WindowPassResult result = collectStatusWindows(list, kLaptop, cache, true, capture.function());

  EXPECT_THAT(result.windows,
              ElementsAre(Field(&StatusItemWindow::wid, 11u), Field(&StatusItemWindow::wid, 12u)));
  EXPECT_TRUE(result.windows[0].onScreen);
  EXPECT_FALSE(result.windows[1].onScreen);
  ASSERT_TRUE(result.spacer.has_value());
  EXPECT_EQ(result.spacer->windowID, 10u);
  EXPECT_EQ(result.spacer->x, -8000);
  EXPECT_EQ(result.spacer->width, 10000);
  EXPECT_EQ(
      collectStatusWindows(std::nullopt, kLaptop, cache, true, capture.function()).windows.size(),
      0u);
}

TEST(WindowPass, AWindowIsOnScreenFromTheBarsLeftLimitOnwardOnEveryScreen) {
  const MenuBarGeometry narrowWithMenusTo520{Rect{0, 0, 1024, 768}, 520};
  const MenuBarGeometry narrowWithMenusTo300{Rect{0, 0, 1024, 768}, 300};
  const MenuBarGeometry wideNotched{Rect{0, 0, 3840, 2160}, 2020};
  struct Case {
    const char* name;
    MenuBarGeometry geometry;
    double x;
    bool onScreen;
  };
  const Case cases[] = {
      {"under the menus", narrowWithMenusTo520, 400, false},
      {"where the menus end", narrowWithMenusTo520, 520, true},
      {"right of short menus", narrowWithMenusTo300, 340, true},
      {"left of the camera housing", wideNotched, 1900, false},
      {"right of the camera housing", wideNotched, 2020, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    SnapshotCache cache;
    FakeCapture capture;
    WindowInfo reportedOff = statusWindow(2, "item", row.x, 30);
    reportedOff.isOnscreen = 0;

    WindowPassResult result =
        collectStatusWindows(std::vector{statusWindow(1, "item", row.x, 30), reportedOff},
                             row.geometry, cache, true, capture.function());

    ASSERT_EQ(result.windows.size(), 2u);
    EXPECT_EQ(result.windows[0].onScreen, row.onScreen);
    EXPECT_FALSE(result.windows[1].onScreen);
  }
}

TEST(WindowPass, ReusesASnapshotWhileTheWidthStaysWithinTwoPoints) {
  SnapshotCache cache;
  FakeCapture capture;
  collectStatusWindows(std::vector{statusWindow(20, "item", 1000, 30)}, kLaptop, cache, true,
                       capture.function());
  ASSERT_EQ(capture.captures, 1);
  auto first = cache.at(20).image;

  auto grown = collectStatusWindows(std::vector{statusWindow(20, "item", 1000, 32.9)}, kLaptop,
                                    cache, false, capture.function());
  EXPECT_EQ(capture.captures, 1);
  EXPECT_EQ(grown.windows[0].snapshot, first);

  auto wider = collectStatusWindows(std::vector{statusWindow(20, "item", 1000, 33)}, kLaptop, cache,
                                    false, capture.function());
  EXPECT_EQ(capture.captures, 2);
  EXPECT_NE(wider.windows[0].snapshot, first);
  EXPECT_EQ(cache.at(20).width, 33);

  capture.fail = true;
  auto failed = collectStatusWindows(std::vector{statusWindow(20, "item", 1000, 60)}, kLaptop,
                                     cache, false, capture.function());
  EXPECT_EQ(failed.windows[0].snapshot, cache.at(20).image);
  EXPECT_EQ(cache.at(20).width, 33);
}

TEST(WindowPass, TheClockAndTheMeterAreAlwaysCapturedAfresh) {
  SnapshotCache cache;
  FakeCapture capture;
  std::vector list = {statusWindow(1, "Clock", 1300, 150), statusWindow(2, "quiver", 1200, 76)};
  collectStatusWindows(list, kLaptop, cache, true, capture.function());
  collectStatusWindows(list, kLaptop, cache, false, capture.function());
  EXPECT_EQ(capture.captures, 4);
}

TEST(WindowPass, ForgetsThePicturesOfWindowsThatAreGoneAndStillReusesTheOthers) {
  SnapshotCache cache;
  FakeCapture capture;
  const WindowInfo stays = statusWindow(20, "stays", 1000, 30);
  const WindowInfo quits = statusWindow(21, "quits", 960, 30);
  collectStatusWindows(std::vector{stays, quits, statusWindow(22, "moves off the bar", 920, 30)},
                       kLaptop, cache, true, capture.function());
  const auto kept = cache.at(20).image;
  // Still listed, though no longer shaped like a status item: the window exists.
  const WindowInfo offTheBar = statusWindow(22, "moves off the bar", 920, 30, 37, 9);

  auto after = collectStatusWindows(std::vector{stays, offTheBar}, kLaptop, cache, false,
                                    capture.function());

  EXPECT_EQ(capture.captures, 3);
  EXPECT_EQ(after.windows[0].snapshot, kept);
  EXPECT_THAT(cache, ElementsAre(Key(20u), Key(22u)));
  collectStatusWindows(std::nullopt, kLaptop, cache, false, capture.function());
  EXPECT_EQ(cache.size(), 2u);
}

}  // namespace
}  // namespace wrenfold

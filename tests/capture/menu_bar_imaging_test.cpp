#include "capture/menu_bar_imaging.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "capture/wrenfold_menu_bar_image.h"
#include "platform/sim/scenario/default_scenario.h"
#include "platform/sim/scenario/scenario.h"
#include "platform/sim/simulated_platform.h"
#include "platform/sim/virtual_time.h"
#include "support/temp_dir.h"

namespace wrenfold {
namespace {

using Pixel = std::array<std::uint8_t, 4>;  // premultiplied RGBA

constexpr Pixel kMenuBar{236, 236, 236, 255};
constexpr Pixel kClear{0, 0, 0, 0};

std::size_t offsetOf(const Image& image, int x, int y) {
  return static_cast<std::size_t>(y * image.pixelWidth + x) * 4;
}

Pixel pixelAt(const Image& image, int x, int y) {
  const std::size_t at = offsetOf(image, x, y);
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

void setPixel(Image& image, int x, int y, Pixel pixel) {
  std::copy(pixel.begin(), pixel.end(),
            image.rgba.begin() + static_cast<std::ptrdiff_t>(offsetOf(image, x, y)));
}

// A 2x capture filled with `ground`, with `pixels` set left to right along the middle row.
Image capture(int width, int height, Pixel ground, const std::vector<Pixel>& pixels = {}) {
  Image image{width, height, width / 2.0, height / 2.0, {}};
  for (int i = 0; i < width * height; ++i) {
    image.rgba.insert(image.rgba.end(), ground.begin(), ground.end());
  }
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    setPixel(image, static_cast<int>(i), height / 2, pixels[i]);
  }
  return image;
}

std::vector<Pixel> middleRow(const Image& image, int count) {
  std::vector<Pixel> row;
  for (int x = 0; x < count; ++x) row.push_back(pixelAt(image, x, image.pixelHeight / 2));
  return row;
}

TEST(MakeTransparentMenuBarSnapshot, RefusesCapturesOfTwoPixelsOrLessAndBrokenBuffers) {
  EXPECT_EQ(makeTransparentMenuBarSnapshot(capture(2, 20, kMenuBar)), std::nullopt);
  EXPECT_EQ(makeTransparentMenuBarSnapshot(capture(20, 2, kMenuBar)), std::nullopt);
  Image truncated = capture(8, 8, kMenuBar);
  truncated.rgba.resize(truncated.rgba.size() - 4);
  EXPECT_EQ(makeTransparentMenuBarSnapshot(truncated), std::nullopt);

  const std::optional<Image> smallest = makeTransparentMenuBarSnapshot(capture(3, 3, kMenuBar));
  ASSERT_TRUE(smallest);
  EXPECT_EQ(smallest->pointWidth, 1.5);
  EXPECT_EQ(smallest->pointHeight, 1.5);
  EXPECT_EQ(pixelAt(*smallest, 1, 1), kClear);
}

TEST(MakeTransparentMenuBarSnapshot, KeysOutTheMenuBarBackground) {
  const Image keyed = *makeTransparentMenuBarSnapshot(capture(
      10, 4, kMenuBar,
      {
          {218, 236, 236, 255},  // 18 units from the background
          {143, 236, 236, 255},  // 93 units: fully kept, and coloured enough to keep its hue
          {188, 188, 188, 255},  // 83 units: on the ramp, grey
          {0, 0, 0, 255},        // template ink
          {200, 40, 40, 255},    // coloured ink
          {40, 40, 40, 5},       // too faint to matter
      }));
  EXPECT_THAT(middleRow(keyed, 6),
              ::testing::ElementsAre(kClear, Pixel{143, 236, 236, 255}, Pixel{214, 216, 221, 221},
                                     Pixel{248, 250, 255, 255}, Pixel{200, 40, 40, 255}, kClear));
  EXPECT_EQ(pixelAt(keyed, 0, 0), kClear);
}

TEST(MakeTransparentMenuBarSnapshot, TransparentCornersKeepAlpha) {
  const Image keyed = *makeTransparentMenuBarSnapshot(
      capture(6, 3, kClear, {{0, 0, 0, 100}, {7, 7, 7, 7}, {236, 236, 236, 255}}));
  EXPECT_THAT(middleRow(keyed, 3),
              ::testing::ElementsAre(Pixel{97, 98, 100, 100}, kClear, Pixel{248, 250, 255, 255}));
}

TEST(MakeTransparentMenuBarSnapshot, AveragesTheCornersOverAllFour) {
  // Two white corners and two transparent ones: the background is mid-grey, not white, so white
  // ink stays and mid-grey goes.
  Image image = capture(4, 3, kClear, {{255, 255, 255, 255}, {127, 127, 127, 255}});
  setPixel(image, 0, 0, {255, 255, 255, 255});
  setPixel(image, 3, 2, {255, 255, 255, 255});

  const Image keyed = *makeTransparentMenuBarSnapshot(image);
  EXPECT_THAT(middleRow(keyed, 2), ::testing::ElementsAre(Pixel{248, 250, 255, 255}, kClear));
}

class FakeWindowImages final : public WindowImages {
 public:
  bool isCaptureAvailable() override { return available; }
  std::optional<Image> createWindowImage(std::uint32_t windowNumber) override {
    requested.push_back(windowNumber);
    return picture;
  }

  bool available = true;
  std::optional<Image> picture;
  std::vector<std::uint32_t> requested;
};

TEST(CaptureLiveMenuBarWindowImage, KeysTheCaptureOrGivesNothing) {
  FakeWindowImages images;
  images.picture = capture(8, 4, kMenuBar, {{0, 0, 0, 255}});
  EXPECT_EQ(captureLiveMenuBarWindowImage(images, 0), std::nullopt);
  EXPECT_TRUE(images.requested.empty());

  const std::optional<Image> keyed = captureLiveMenuBarWindowImage(images, 41);
  ASSERT_TRUE(keyed);
  EXPECT_EQ(keyed, makeTransparentMenuBarSnapshot(*images.picture));
  EXPECT_EQ(keyed->pointWidth, 4.0);
  EXPECT_THAT(images.requested, ::testing::ElementsAre(41u));

  images.picture = capture(2, 40, kMenuBar);
  EXPECT_EQ(captureLiveMenuBarWindowImage(images, 41), std::nullopt);
  images.picture.reset();
  EXPECT_EQ(captureLiveMenuBarWindowImage(images, 41), std::nullopt);
  images.available = false;
  images.picture = capture(8, 4, kMenuBar);
  EXPECT_EQ(captureLiveMenuBarWindowImage(images, 41), std::nullopt);
}

bool isGreyInk(sim::Rgba ink) {
  return std::max({ink.r, ink.g, ink.b}) - std::min({ink.r, ink.g, ink.b}) < 45;
}

TEST(CaptureLiveMenuBarWindowImage, KeysEveryItemOfTheDefaultLaptopOffItsMenuBar) {
  sim::ScenarioLoad load = sim::loadScenario(sim::defaultScenarioText(), "default");
  ASSERT_TRUE(load.scenario) << load.error;
  wrenfold::testing::TempDir scratch;
  auto mac = std::make_shared<sim::SimulatedMac>(
      scratch.path(), load.scenario->world,
      sim::virtualTimeServices(std::make_shared<sim::VirtualTime>()));
  const Platform platform = sim::makeSimulatedPlatform(mac);

  int captured = 0;
  for (const sim::SimStatusItem& item : load.scenario->world.statusItems) {
    if (!item.visible || item.createdByProgram) continue;
    ++captured;
    SCOPED_TRACE(item.spec.windowTitle.value_or("untitled"));
    const std::optional<Image> keyed =
        captureLiveMenuBarWindowImage(*platform.windowImages, item.windowNumber);
    ASSERT_TRUE(keyed);
    const int right = keyed->pixelWidth - 1;
    const int bottom = keyed->pixelHeight - 1;
    for (const Pixel& corner : {pixelAt(*keyed, 0, 0), pixelAt(*keyed, right, 0),
                                pixelAt(*keyed, 0, bottom), pixelAt(*keyed, right, bottom)}) {
      EXPECT_EQ(corner, kClear);
    }
    int inked = 0;
    for (std::size_t i = 0; i < keyed->rgba.size(); i += 4) {
      const std::uint8_t alpha = keyed->rgba[i + 3];
      if (alpha == 0) continue;
      ++inked;
      // Grey ink, and its blends with the grey bar, turn into the near-white ink.
      if (isGreyInk(item.spec.look.ink)) {
        ASSERT_EQ(keyed->rgba[i + 2], alpha);
      }
    }
    EXPECT_GT(inked, 0);
  }
  EXPECT_GT(captured, 0);
}

TEST(WrenfoldMenuBarImage, IsATwoTimesTemplateWithBarsBrighteningToTheRight) {
  const Image icon = makeWrenfoldMenuBarImage();
  ASSERT_EQ(icon.pixelWidth, 40);
  ASSERT_EQ(icon.pixelHeight, 36);
  EXPECT_EQ(icon.pointWidth, 20.0);
  EXPECT_EQ(icon.pointHeight, 18.0);
  for (std::size_t i = 0; i < icon.rgba.size(); i += 4) {
    ASSERT_EQ(icon.rgba[i] | icon.rgba[i + 1] | icon.rgba[i + 2], 0) << "ink must be black";
  }

  const auto alphaAt = [&](int x, int y) { return pixelAt(icon, x, y)[3]; };
  // Bar centres, the gap between the first two bars, the frame's left side and the corner.
  EXPECT_EQ(alphaAt(11, 18), 115);
  EXPECT_EQ(alphaAt(20, 18), 199);
  EXPECT_EQ(alphaAt(29, 18), 255);
  EXPECT_EQ(alphaAt(16, 18), 0);
  EXPECT_EQ(alphaAt(2, 18), 255);
  EXPECT_EQ(alphaAt(0, 0), 0);
  // Anti-aliased: the frame's outer edge fades rather than steps.
  const int edge = alphaAt(0, 18);
  EXPECT_GT(edge, 0);
  EXPECT_LT(edge, 255);

  EXPECT_EQ(cachedWrenfoldMenuBarImage(), cachedWrenfoldMenuBarImage());
  EXPECT_EQ(*cachedWrenfoldMenuBarImage(), icon);
}

}  // namespace
}  // namespace wrenfold

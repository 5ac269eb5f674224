#include "platform/sim/window_server/sim_window_images.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>

#include "menu_bar_fixture.h"

namespace wrenfold::sim {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

constexpr Pixel kMenuBarPixel{236, 236, 236, 255};

std::array<std::uint8_t, 4> pixelAt(const Image& image, int x, int y) {
  const std::size_t offset = (static_cast<std::size_t>(y) * image.pixelWidth + x) * 4;
  return {image.rgba[offset], image.rgba[offset + 1], image.rgba[offset + 2],
          image.rgba[offset + 3]};
}

int countPixels(const Image& image, const std::function<bool(const Pixel&)>& counts) {
  int count = 0;
  for (int y = 0; y < image.pixelHeight; ++y) {
    for (int x = 0; x < image.pixelWidth; ++x) {
      count += counts(pixelAt(image, x, y)) ? 1 : 0;
    }
  }
  return count;
}

// Pixels that are not the menu bar's colour: what the item drew.
int inkedPixels(const Image& image) {
  return countPixels(image, [](const Pixel& pixel) { return pixel != kMenuBarPixel; });
}

class SimWindowImagesTest : public MenuBarTest {
 protected:
  std::optional<Image> capture(const std::function<void(SimStatusItem&)>& look) {
    World world = menuBarWorld();
    look(world.statusItems[2]);  // A, 40 points long
    images = std::make_unique<SimWindowImages>(makeMac(world));
    return images->createWindowImage(103);
  }

  std::unique_ptr<SimWindowImages> images;
};

TEST_F(SimWindowImagesTest, AnItemIsDrawnAtTwiceItsSizeOnTheMenuBarInItsInk) {
  const auto image = capture([](SimStatusItem& item) {
    item.spec.look.text = "CV";
    item.spec.look.ink = Rgba{200, 40, 40, 255};
  });

  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixelWidth, 80);
  EXPECT_EQ(image->pixelHeight, 48);
  EXPECT_EQ(image->pointWidth, 40);
  EXPECT_EQ(image->pointHeight, 24);
  ASSERT_EQ(image->rgba.size(), 80u * 48 * 4);
  for (const auto& [x, y] : {std::pair{0, 0}, {79, 0}, {0, 47}, {79, 47}}) {
    EXPECT_EQ(pixelAt(*image, x, y), kMenuBarPixel);
  }
  // Two letters' worth of solid ink, and nothing but ink and background.
  const int ink = countPixels(*image, [](const Pixel& pixel) {
    return pixel == Pixel{200, 40, 40, 255};
  });
  EXPECT_GT(ink, 100);
  EXPECT_EQ(ink, inkedPixels(*image));
  EXPECT_EQ(images->createWindowImage(103), image);
}

TEST_F(SimWindowImagesTest, EachSymbolHasItsOwnPictureAndUnknownOnesAShapeOfTheirOwn) {
  const std::vector<std::string> symbols = {"wifi",
                                            "battery.100",
                                            "battery.25",
                                            "speaker.wave.2.fill",
                                            "bluetooth",
                                            "magnifyingglass",
                                            "moon.fill",
                                            "person.crop.circle",
                                            "switch.2",
                                            "display",
                                            "play.circle",
                                            "sun.max.fill",
                                            "cellularbars",
                                            "dot.radiowaves.left.and.right",
                                            "waveform.circle.fill",
                                            "no.such.symbol"};
  std::set<std::vector<std::uint8_t>> pictures;
  for (const std::string& symbol : symbols) {
    SCOPED_TRACE(symbol);
    const auto image = capture([&](SimStatusItem& item) { item.spec.look.symbol = symbol; });
    ASSERT_TRUE(image);
    EXPECT_GT(inkedPixels(*image), 60);
    pictures.insert(image->rgba);
  }
  EXPECT_EQ(pictures.size(), symbols.size());
}

TEST_F(SimWindowImagesTest, TheProgramsButtonShowsItsImageAtItsAlphaAndNothingAtAlphaZero) {
  Image red{4, 4, 2, 2, {}};
  for (int pixel = 0; pixel < 16; ++pixel) {
    red.rgba.insert(red.rgba.end(), {255, 0, 0, 255});
  }
  const auto button = [&](double alpha) {
    return capture([&](SimStatusItem& item) {
      item.createdByProgram = true;
      item.buttonImage = red;
      item.buttonAlpha = alpha;
    });
  };

  const auto opaque = button(1.0);
  ASSERT_TRUE(opaque);
  EXPECT_EQ(inkedPixels(*opaque), 16);
  EXPECT_EQ(pixelAt(*opaque, 39, 23), (Pixel{255, 0, 0, 255}));
  const auto invisible = button(0.0);
  ASSERT_TRUE(invisible);
  EXPECT_EQ(inkedPixels(*invisible), 0);
}

TEST_F(SimWindowImagesTest, TheClockShowsTheTimeOfTheMac) {
  const auto before = capture([](SimStatusItem& item) { item.spec.look.symbol = "clock"; });
  time->advance(Seconds{60});
  EXPECT_NE(images->createWindowImage(103), before);
}

// Captures are kept between changes of what they show: each change below must show in the next
// one, and a move alone must not.
TEST_F(SimWindowImagesTest, ACaptureFollowsEveryChangeOfTheItemsFaceButNotOfItsPlace) {
  struct Change {
    const char* name;
    std::function<void(World&)> apply;
    bool showsInCapture;
  };
  const std::vector<Change> changes{
      {"text", [](World& world) { world.statusItems[2].spec.look.text = "Zz"; }, true},
      {"ink",
       [](World& world) {
         world.statusItems[2].spec.look.ink = Rgba{0, 90, 0, 255};
       },
       true},
      {"length", [](World& world) { world.statusItems[2].spec.length = 60; }, true},
      {"bar colour",
       [](World& world) {
         world.screen.menuBarColor = Rgba{30, 30, 30, 255};
       },
       true},
      {"place", [](World& world) { world.statusItems[2].x -= 80; }, false},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    const auto before = capture([](SimStatusItem& item) {
      item.spec.look = ItemLook{"wifi", "AB", {}};
    });
    mac->withWorld([&](World& world) { change.apply(world); });
    const auto after = images->createWindowImage(103);
    ASSERT_TRUE(after);
    EXPECT_EQ(*after != *before, change.showsInCapture);
  }
}

TEST_F(SimWindowImagesTest, NoImageWithoutCaptureOrOfWindowsThatAreNotVisibleStatusItems) {
  World world = menuBarWorld();
  world.statusItems[3].visible = false;
  SimWindowImages visible(makeMac(world));
  EXPECT_TRUE(visible.isCaptureAvailable());
  EXPECT_EQ(visible.createWindowImage(104), std::nullopt);
  EXPECT_EQ(visible.createWindowImage(1), std::nullopt);

  world.windowCaptureAvailable = false;
  SimWindowImages unavailable(makeMac(world));
  EXPECT_FALSE(unavailable.isCaptureAvailable());
  EXPECT_EQ(unavailable.createWindowImage(103), std::nullopt);
}

}  // namespace
}  // namespace wrenfold::sim

#include "platform/sim/simulated_platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sim/files/sim_preferences.h"
#include "platform/sim/virtual_time.h"
#include "support/temp_dir.h"

namespace wrenfold::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

class SimulatedPlatformTest : public ::testing::Test {
 protected:
  SimulatedPlatformTest() {
    World world;
    world.preferences["com.emberline.wrenfold"]["NSStatusItem Preferred Position Item-0"] = 75.0;
    world.preferences["com.apple.controlcenter"]["NSStatusItem Visible Battery"] = true;
    mac = std::make_shared<SimulatedMac>(scratch.path(), world, virtualTimeServices(time));
  }
  World snapshot() {
    return mac->withWorld([](const World& world) { return world; });
  }

  wrenfold::testing::TempDir scratch;
  std::shared_ptr<VirtualTime> time = std::make_shared<VirtualTime>();
  std::shared_ptr<SimulatedMac> mac;
};

TEST_F(SimulatedPlatformTest, ProvidesTheServicesBuiltSoFarOverOneMac) {
  const Platform platform = makeSimulatedPlatform(mac);
  ASSERT_TRUE(platform.files && platform.accessibility && platform.preferences &&
              platform.workspace && platform.tools && platform.loginItem &&
              platform.notifications && platform.userInterface && platform.windowList &&
              platform.windowImages && platform.input && platform.statusBar);
  EXPECT_EQ(platform.mainQueue, time);
  EXPECT_EQ(platform.background, time);
  EXPECT_EQ(platform.clock, time);
  EXPECT_FALSE(platform.network);
  EXPECT_EQ(platform.files->homeDirectory(), "/Users/ivarrow");
  EXPECT_TRUE(std::filesystem::is_directory(scratch.path() / "Users/ivarrow"));
}

TEST_F(SimulatedPlatformTest, OwnPreferencesLiveInTheWorldBesideOtherDomains) {
  const Platform platform = makeSimulatedPlatform(mac);
  Preferences& preferences = *platform.preferences;

  EXPECT_THAT(preferences.object("NSStatusItem Preferred Position Item-0"),
              Optional(PreferenceValue{75.0}));
  EXPECT_EQ(preferences.object("NSStatusItem Visible Battery"), std::nullopt);

  preferences.setDouble("NSStatusItem Preferred Position WrenfoldHiddenSpacerItem", 1182.0);
  preferences.setBool("NSStatusItem Preferred Position Item-0", true);
  preferences.synchronize();

  EXPECT_THAT(
      snapshot().preferences,
      UnorderedElementsAre(
          Pair("com.apple.controlcenter",
               ElementsAre(Pair("NSStatusItem Visible Battery", PreferenceValue{true}))),
          Pair(kOwnPreferencesDomain,
               ElementsAre(Pair("NSStatusItem Preferred Position Item-0", PreferenceValue{true}),
                           Pair("NSStatusItem Preferred Position "
                                "WrenfoldHiddenSpacerItem",
                                PreferenceValue{1182.0})))));
}

TEST_F(SimulatedPlatformTest, ServicesKeepTheMacAliveAndLogWhatTheyDo) {
  Platform platform = makeSimulatedPlatform(mac);
  const std::weak_ptr<SimulatedMac> weakMac = mac;
  mac.reset();
  ASSERT_FALSE(weakMac.expired());

  std::ofstream(scratch.path() / "notes.txt") << "notes";
  time->advance(Seconds{2});
  EXPECT_THAT(platform.files->trashItem("/notes.txt"),
              Optional(std::string("/Users/ivarrow/.Trash/notes.txt")));
  platform.accessibility->isProcessTrustedWithPrompt(true);

  const double at = kDefaultEpoch.count() + 2;
  EXPECT_THAT(weakMac.lock()->withWorld([](const World& world) { return world.events; }),
              ElementsAre(SimEvent{at, "trash", {"/notes.txt", "/Users/ivarrow/.Trash/notes.txt"}},
                          SimEvent{at, "prompt", {"accessibility"}}));

  platform = Platform{};
  EXPECT_TRUE(weakMac.expired());
}

TEST_F(SimulatedPlatformTest, TheTrashTakesNothingInsideAProtectedPlace) {
  mac->withWorld([](World& world) { world.protectedPaths = {"/Applications/Kempt.app"}; });
  const Platform platform = makeSimulatedPlatform(mac);
  for (const char* path :
       {"/Applications/Kempt.app/Contents/Info.plist", "/Applications/Kempt.app Beta.app"}) {
    std::filesystem::create_directories((scratch.path() / (path + 1)).parent_path());
    std::ofstream(scratch.path() / (path + 1)) << "x";
  }
  std::filesystem::create_symlink("/Applications", scratch.path() / "Apps");

  EXPECT_EQ(platform.files->trashItem("/Applications/Kempt.app"), std::nullopt);
  EXPECT_EQ(platform.files->trashItem("/Applications/Kempt.app/Contents/Info.plist"), std::nullopt);
  EXPECT_EQ(platform.files->trashItem("/Apps/Kempt.app"), std::nullopt);
  EXPECT_TRUE(std::filesystem::exists(scratch.path() / "Applications/Kempt.app/Contents"));
  EXPECT_THAT(platform.files->trashItem("/Applications/Kempt.app Beta.app"),
              Optional(std::string("/Users/ivarrow/.Trash/Kempt.app Beta.app")));

  std::vector<std::vector<std::string>> refused;
  for (const SimEvent& event : snapshot().events) {
    if (event.kind == "trash-refused") refused.push_back(event.detail);
  }
  EXPECT_THAT(refused, ElementsAre(ElementsAre("/Applications/Kempt.app"),
                                   ElementsAre("/Applications/Kempt.app/Contents/Info.plist"),
                                   ElementsAre("/Apps/Kempt.app")));
}

TEST(SimulatedMacTest, RefusesMissingTimeServices) {
  wrenfold::testing::TempDir scratch;
  auto time = std::make_shared<VirtualTime>();
  TimeServices noClock{time, time, nullptr};
  EXPECT_THROW(SimulatedMac(scratch.path(), World{}, noClock), std::invalid_argument);
}

TEST_F(SimulatedPlatformTest, ChangeObserversHearEveryChangeButNoReadAndNothingOnceStopped) {
  const Platform platform = makeSimulatedPlatform(mac);
  int heard = 0;
  const std::uint64_t id = mac->observeChanges([&heard] { ++heard; });

  snapshot();
  platform.preferences->object("NSStatusItem Visible Battery");
  EXPECT_EQ(heard, 0);

  platform.preferences->setDouble("NSStatusItem Preferred Position Item-0", 90.0);
  EXPECT_GE(heard, 1);
  const int afterWrite = heard;
  mac->record("note");
  EXPECT_EQ(heard, afterWrite + 1);

  mac->stopObservingChanges(id);
  mac->record("unheard");
  EXPECT_EQ(heard, afterWrite + 1);
}

}  // namespace
}  // namespace wrenfold::sim

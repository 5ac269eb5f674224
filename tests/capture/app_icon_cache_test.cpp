#include "capture/app_icon_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "platform/sim/simulated_platform.h"
#include "platform/sim/virtual_time.h"
#include "support/temp_dir.h"

namespace wrenfold {
namespace {

using sim::SimApplication;
using sim::World;

constexpr char kInfoWithIcon[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>CFBundleIconName</key><string>AppIcon</string></dict></plist>)";
constexpr char kInfoWithoutIcon[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>CFBundleName</key><string>Plain</string></dict></plist>)";

SimApplication running(std::int32_t pid, std::optional<std::string> bundleId,
                       std::string bundlePath = "") {
  SimApplication process;
  process.pid = pid;
  process.app.bundleId = std::move(bundleId);
  process.app.name = "App " + std::to_string(pid);
  process.app.bundlePath = std::move(bundlePath);
  return process;
}

class AppIconCacheTest : public ::testing::Test {
 protected:
  AppIconCacheTest() {
    World world;
    world.applications = {
        running(501, "com.example.declared", "/Applications/Declared.app"),
        running(502, "com.example.plain", "/Applications/Plain.app"),
        running(503, "com.example.unread", "/Applications/Unread.app"),
        running(504, std::nullopt),
        running(510, "com.apple.controlcenter", "/System/Library/CoreServices/ControlCenter.app"),
        running(511, "com.Noteweir.bridge"),
        running(512, "com.apple.Spotlight"),
    };
    writeInfo("Applications/Declared.app", kInfoWithIcon);
    writeInfo("Applications/Plain.app", kInfoWithoutIcon);
    writeInfo("System/Library/CoreServices/ControlCenter.app", kInfoWithIcon);
    mac = std::make_shared<sim::SimulatedMac>(
        scratch.path(), world, sim::virtualTimeServices(std::make_shared<sim::VirtualTime>()));
    platform = sim::makeSimulatedPlatform(mac);
  }

  void writeInfo(const std::string& bundle, const char* xml) {
    const std::filesystem::path contents = scratch.path() / bundle / "Contents";
    std::filesystem::create_directories(contents);
    std::ofstream(contents / "Info.plist") << xml;
  }

  void setHasIcon(std::int32_t pid, bool hasIcon) {
    mac->withWorld([&](World& world) {
      for (SimApplication& process : world.applications) {
        if (process.pid == pid) process.app.hasIcon = hasIcon;
      }
    });
  }

  wrenfold::testing::TempDir scratch;
  std::shared_ptr<sim::SimulatedMac> mac;
  Platform platform;
};

TEST_F(AppIconCacheTest, GivesIconsOnlyToApplicationsDrawnByTheirIcon) {
  AppIconCache cache(platform.workspace, platform.files);
  struct Case {
    std::int32_t pid;
    bool hasIcon;
  };
  const Case cases[] = {
      {0, false},   {-1, false},  {999, false},  // no such process
      {501, true},  {502, false},                // Info.plist with and without icon keys
      {503, true},  {504, true},                 // no readable bundle: the icon decides
      {510, false}, {511, false}, {512, false},  // drawn with their symbol
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pid);
    const std::shared_ptr<const Image> icon = cache.fastAppIcon(c.pid);
    EXPECT_EQ(icon != nullptr, c.hasIcon);
    if (icon) {
      EXPECT_FALSE(icon->isEmpty());
    }
  }
}

TEST_F(AppIconCacheTest, KeepsFoundIconsButLooksMissesUpAgain) {
  AppIconCache cache(platform.workspace, platform.files);
  setHasIcon(503, false);
  EXPECT_EQ(cache.fastAppIcon(503), nullptr);
  setHasIcon(503, true);
  const std::shared_ptr<const Image> found = cache.fastAppIcon(503);
  ASSERT_NE(found, nullptr);

  setHasIcon(503, false);
  EXPECT_EQ(cache.fastAppIcon(503), found);
}

TEST_F(AppIconCacheTest, ForgetsTheIconsOfProcessesThatExitedAndKeepsTheOthers) {
  AppIconCache cache(platform.workspace, platform.files);
  const std::shared_ptr<const Image> staying = cache.fastAppIcon(503);
  ASSERT_NE(staying, nullptr);
  ASSERT_NE(cache.fastAppIcon(501), nullptr);
  mac->withWorld([](World& world) {
    std::erase_if(world.applications, [](const SimApplication& app) { return app.pid == 501; });
  });
  cache.forgetExitedProcesses(platform.workspace->runningApplications());

  EXPECT_EQ(cache.fastAppIcon(501), nullptr);
  EXPECT_EQ(cache.fastAppIcon(503), staying);
}

}  // namespace
}  // namespace wrenfold

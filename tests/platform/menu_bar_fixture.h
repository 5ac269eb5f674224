#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/simulated_mac.h"
#include "platform/sim/virtual_time.h"
#include "support/temp_dir.h"

namespace wrenfold::sim {

inline constexpr std::int32_t kControlCenterPid = 90;
inline constexpr std::int32_t kAlphaPid = 10;
inline constexpr std::int32_t kBetaPid = 20;
inline constexpr std::int32_t kProgramPid = 30;

inline SimStatusItem statusItem(std::uint32_t windowNumber, std::int32_t pid,
                                const std::string& title, double length, bool fixedRight = false) {
  SimStatusItem item;
  item.windowNumber = windowNumber;
  item.ownerPid = pid;
  item.spec.windowTitle = title;
  item.spec.autosaveName = title;
  item.spec.length = length;
  item.spec.axTitle = title + " title";
  item.spec.axDescription = title + " description";
  item.fixedRight = fixedRight;
  return item;
}

inline SimApplication runningApp(std::int32_t pid, const std::string& name,
                                 const std::string& bundleId) {
  SimApplication app;
  app.pid = pid;
  app.app.name = name;
  app.app.bundleId = bundleId;
  app.app.bundlePath = "/Applications/" + name + ".app";
  return app;
}

// A 1000-point screen without a notch whose application menus end at x 700; its menu bar, right
// to left, laid out from x 992:
//   Clock [932, 992) and CC [902, 932), fixed; A [862, 902) and B [822, 862) of Alpha;
//   C [782, 822), D [742, 782), E [702, 742) of Beta, all on screen; F [-40, 0) and G [-80, -40)
//   of Beta overflow.
inline World menuBarWorld() {
  World world;
  world.screen.width = 1000;
  world.screen.menuBarHeight = 24;
  world.screen.notch.reset();
  world.screen.appMenusEndX = 700;
  world.accessibilityTrusted = true;
  world.programPid = kProgramPid;
  world.applications = {runningApp(kControlCenterPid, "Control Center", "com.apple.controlcenter"),
                        runningApp(kAlphaPid, "Alpha", "com.example.alpha"),
                        runningApp(kBetaPid, "Beta", "com.example.beta")};
  world.statusItems = {statusItem(101, kControlCenterPid, "Clock", 60, true),
                       statusItem(102, kControlCenterPid, "CC", 30, true),
                       statusItem(103, kAlphaPid, "A", 40),
                       statusItem(104, kAlphaPid, "B", 40),
                       statusItem(105, kBetaPid, "C", 40),
                       statusItem(106, kBetaPid, "D", 40),
                       statusItem(107, kBetaPid, "E", 40),
                       statusItem(108, kBetaPid, "F", 40),
                       statusItem(109, kBetaPid, "G", 40)};
  world.nextWindowNumber = 200;
  return world;
}

// A simulated Mac in virtual time over a fresh directory, and looks into its world.
class MenuBarTest : public ::testing::Test {
 protected:
  std::shared_ptr<SimulatedMac> makeMac(World world);
  World snapshot() {
    return mac->withWorld([](const World& world) { return world; });
  }
  // Window titles right to left, with the overflowing ones after a "|".
  std::vector<std::string> menuBar();
  const SimStatusItem& item(const World& world, const std::string& title);
  std::vector<SimEvent> eventsOfKind(const std::string& kind);

  wrenfold::testing::TempDir scratch;
  std::shared_ptr<VirtualTime> time = std::make_shared<VirtualTime>();
  std::shared_ptr<SimulatedMac> mac;
};

}  // namespace wrenfold::sim

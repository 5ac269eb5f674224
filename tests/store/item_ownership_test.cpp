#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "capture/window_identity_cache.h"
#include "store/wrenfold_store.h"
#include "support/simulated_mac_fixture.h"

namespace wrenfold {
namespace {

using ::testing::ElementsAre;

constexpr std::int32_t kMimicPid = 620;
constexpr std::int32_t kKemptEarlierPid = 624;

// Kempt is installed and starts at login but is not running; Mimic runs and titles its window as
// Kempt's item is titled.
std::string macWithMimic(bool trusted, bool mimicAnswers, const std::string& mimicWindowTitle) {
  return R"({"screen": {"width": 1000, "notch": null, "appMenusEndX": 300},
      "accessibility": {"trusted": )" +
         std::string(trusted ? "true" : "false") + R"(}, "programPid": 700,
      "installedApps": [
        {"bundlePath": "/Applications/Kempt.app", "bundleId": "com.emberline.kempt",
         "name": "Kempt", "statusItems": [{"windowTitle": "KemptStatusItem", "length": 28}]},
        {"bundlePath": "/Applications/Mimic.app", "bundleId": "com.example.mimic",
         "name": "Mimic", "accessibilityResponsive": )" +
         std::string(mimicAnswers ? "true" : "false") + R"(,
         "statusItems": [{"windowTitle": ")" +
         mimicWindowTitle + R"(", "length": 28}]}],
      "applications": [{"pid": 620, "app": "com.example.mimic"}],
      "statusItems": [{"owner": 620}],
      "loginItems": [{"name": "Kempt", "path": "/Applications/Kempt.app"},
                     {"name": "Mimic", "path": "/Applications/Mimic.app"}],
      "files": [{"path": "/Applications/Kempt.app", "appBundle": true},
                {"path": "/Applications/Mimic.app", "appBundle": true}]})";
}

class ItemOwnershipTest : public testing::SimulatedMacFixture {
 protected:
  std::uint32_t mimicWindow() {
    return world([](const sim::World& w) { return w.statusItems.front().windowNumber; });
  }

  // What Accessibility said of the window number when Kempt, since quit, owned it.
  void rememberWindowAsKempts() {
    WindowIdentityMap map;
    map[mimicWindow()] = {
        "com.emberline.kempt::main", kKemptEarlierPid, "com.emberline.kempt", "Kempt",
        "KemptStatusItem",           "Kempt",          std::nullopt};
    const std::string directory = platform_.files->homeDirectory() + "/.config/wrenfold";
    platform_.files->createDirectories(directory);
    platform_.files->writeFileAtomically(directory + "/window-map.json",
                                         encodeWindowIdentityMap(map));
  }

  bool onDisk(const std::string& macPath) {
    return std::filesystem::exists(root_.path() / macPath.substr(1));
  }
};

TEST_F(ItemOwnershipTest, AWindowIsItsOwningProcesssAndItsUninstallLeavesOtherAppsAlone) {
  const struct {
    const char* name;
    bool trusted;
    bool mimicAnswers;
    const char* windowTitle;
    bool staleWindowMap;
  } cases[] = {
      {"a title like another app's item, without the permission", false, false, "KemptStatusItem",
       false},
      {"a title like another app's item, from an app that does not answer", true, false,
       "KemptStatusItem", false},
      {"a window number Accessibility once gave another process", true, false, "Item-0", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startMacOnEmptyDisk(macWithMimic(c.trusted, c.mimicAnswers, c.windowTitle));
    if (c.staleWindowMap) rememberWindowAsKempts();
    ASSERT_TRUE(onDisk("/Applications/Mimic.app"));
    auto store = WrenfoldStore::create(platform_);
    time_->advance(Seconds(1));

    const auto& items = store->items();
    auto mimic = std::ranges::find(items, mimicWindow(),
                                   [](const MenuBarItemRecord& r) { return r->windowID; });
    ASSERT_NE(mimic, items.end());
    EXPECT_EQ((*mimic)->bundleId, "com.example.mimic");
    EXPECT_EQ((*mimic)->appName, "Mimic");
    EXPECT_EQ((*mimic)->pid, kMimicPid);

    world([](sim::World& w) { w.alertAnswers.push_back({kAlertFirstButtonReturn, true}); });
    store->itemActions().promptAndUninstallApp(*mimic);
    time_->advance(Seconds(1));

    EXPECT_THAT(world([](const sim::World& w) { return w.loginItems; }),
                ElementsAre(sim::LoginItemEntry{"Kempt", "/Applications/Kempt.app"}));
    EXPECT_TRUE(onDisk("/Applications/Kempt.app"));
    EXPECT_FALSE(onDisk("/Applications/Mimic.app"));
  }
}

}  // namespace
}  // namespace wrenfold

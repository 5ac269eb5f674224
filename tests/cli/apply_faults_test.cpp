#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/scenario/default_scenario.h"
#include "support/temp_dir.h"
#include "wrenfold_runner.h"

namespace wrenfold {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::RunResult;

constexpr char kSpacerPositionKey[] = "NSStatusItem Preferred Position WrenfoldHiddenSpacerItem";

// A Mac where anything is reachable: the default world on a screen wide enough for every item,
// so that what goes wrong is the fault under test and not the room.
json wideDefaultWorld() {
  json scenario = json::parse(sim::defaultScenarioText());
  scenario["screen"]["width"] = 3840;
  scenario["screen"]["height"] = 2160;
  scenario["screen"]["notch"] = nullptr;
  return scenario;
}

// Every app's items when `bundleId` is empty.
void makeItemsOfAppIgnoreDrags(json& scenario, const std::string& bundleId) {
  for (json& app : scenario["installedApps"]) {
    if (!app.contains("statusItems")) continue;
    if (!bundleId.empty() && app.value("bundleId", json()) != bundleId) continue;
    for (json& item : app["statusItems"]) item["ignoresDrags"] = true;
  }
}

struct FaultCase {
  std::string name;
  std::function<void(json&)> fault;
  std::vector<std::string> before;  // commands run before the apply
  int exitStatus;
  std::string messagePart;
  bool spacerPlaceMeasured;  // whether the apply could measure where the spacer belongs
};

// Each fault ends the apply with a message that says what happened and the matching exit status;
// an apply that could not see or move the items stores no place for the spacer.
class ApplyFaultsTest : public ::testing::Test {
 protected:
  RunResult run(const std::vector<std::string>& arguments) { return runner_.run(arguments); }

  void resetWorld(const json& scenario) {
    const std::filesystem::path path = scenarios_.path() / "fault.json";
    std::ofstream(path) << scenario.dump(2);
    const RunResult reset = run({"world", "reset", "--scenario", path.string()});
    ASSERT_EQ(reset.exitStatus, 0) << reset.err;
  }

  std::optional<json> storedSpacerPlace() {
    std::ifstream file(runner_.dataDirectory() / ".world.json");
    const json world = json::parse(file);
    const json& own = world["preferences"]["com.emberline.wrenfold"];
    if (!own.contains(kSpacerPositionKey)) return std::nullopt;
    return own[kSpacerPositionKey];
  }

  testing::WrenfoldRunner runner_;
  testing::TempDir scenarios_;
};

TEST_F(ApplyFaultsTest, EachFaultEndsWithATrueMessageAndTheRightExitStatus) {
  const std::vector<FaultCase> cases = {
      {"an item that ignores drags, which the others pass",
       [](json& s) { makeItemsOfAppIgnoreDrags(s, "org.videolan.vlc"); },
       {"pin", "vlc"},
       0,
       "Applied & saved to preset",
       true},
      {"items that all ignore drags",
       [](json& s) { makeItemsOfAppIgnoreDrags(s, ""); },
       {"pin", "vlc"},
       1,
       "(ignores drags)",
       true},
      {"an app that does not answer Accessibility",
       [](json&) {},
       {"pin", "maccy"},
       0,
       "Applied & saved to preset",
       true},
      {"no window list",
       [](json& s) { s["services"]["windowList"] = false; },
       {},
       1,
       "nothing was moved: the window list is not available",
       false},
      {"no synthetic events",
       [](json& s) { s["services"]["eventCreation"] = false; },
       {},
       1,
       "nothing was moved: synthetic mouse events are not available",
       false},
      {"Accessibility granted when asked",
       [](json& s) {
         s["accessibility"] = {{"trusted", false}, {"grantsWhenPrompted", true}};
       },
       {},
       0,
       "Applied & saved to preset",
       true},
      {"Accessibility refused",
       [](json& s) {
         s["accessibility"] = {{"trusted", false}, {"grantsWhenPrompted", false}};
       },
       {},
       1,
       "Grant Accessibility permission",
       false},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    json scenario = wideDefaultWorld();
    c.fault(scenario);
    resetWorld(scenario);
    if (!c.before.empty()) {
      const RunResult prepared = run(c.before);
      ASSERT_EQ(prepared.exitStatus, 0) << prepared.err;
    }
    const std::optional<json> placeBefore = storedSpacerPlace();

    const RunResult applied = run({"apply"});

    EXPECT_EQ(applied.exitStatus, c.exitStatus) << applied.out << applied.err;
    EXPECT_THAT(applied.out, HasSubstr(c.messagePart));
    if (c.exitStatus != 0) {
      EXPECT_THAT(applied.out, Not(HasSubstr("Applied & saved")));
    }
    if (!c.spacerPlaceMeasured) {
      EXPECT_EQ(storedSpacerPlace(), placeBefore);
    }
  }
}

}  // namespace
}  // namespace wrenfold
